/*
 * Tests curves, the Animator's clips and states, and the RigAnimation that reports on them.
 * Objects are spawned from YAML, stepped, and then read back. The expected numbers rest on a frame
 * of 0.02 seconds, so 5 steps are a tenth of a second.
 */
#include "platform/animation/animator.h"

#include "foundation/util/rig_animation.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;

using AnimatorTest = GameTest;

TEST_F(AnimatorTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
  const Curve curve({{0, 0}, {0.1f, 10}, {0.9f, 11}, {1, 0}}, false);
  EXPECT_FLOAT_EQ(curve.At(0.1f), 10);
  // Between the keys at 10 and 11 a plain smooth curve could bulge above 11 before it falls to 0.
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.At(i / 100.f), 11 + kClose);
  // At 0.6 the wave is 0.35 of a turn along, which is 0.6 less the 0.25 given.
  EXPECT_NEAR(Curve::Wave(2, 0.25f, 5, 1).At(0.6f), 5 + 2 * std::sin(0.35f * 6.2832f), 0.01f);
}

TEST_F(AnimatorTest, KeysAreRelativeToRestAndUnkeyedThingsReturnToIt) {
  Object& object = Spawn(R"(
position: [10, 0]
scale: 2
Animator:
  start: go
  clips:
    go: {length: 1, x: [0, 4 linear], scale: 3, Lamp: {alpha: 0.25, active: [false, true]}}
    still: {length: 1}
children: {Lamp: {DrawGroup: {}}})");
  Object& lamp = *object.Find("Lamp");
  // The first keys already apply when the object is spawned, before any step.
  EXPECT_FALSE(lamp.IsActive());
  Step(30);
  // 30 steps reach 0.6 of the clip, so x is 10 + 4 * 0.6. The scale multiplies the one at rest, 2
  // * 3.
  EXPECT_NEAR(object.Position().x, 12.4f, kClose);
  EXPECT_EQ(object.Scale(), Vec2(6));
  EXPECT_TRUE(lamp.IsActive());
  EXPECT_EQ(lamp.Get<DrawGroup>()->alpha, 0.25f);

  // A move from outside in mid-clip becomes the new rest, so the clip ends at 100 + 4 and does not
  // pull the object back.
  object.SetPosition(Vec2(100, 0));
  Wait(1);
  EXPECT_NEAR(object.Position().x, 104, kClose);
  object.Get<Animator>()->CrossFade("still", 0.2f);
  Step(5);
  // Halfway through the fade of 0.2 seconds, x is halfway from 104 to the rest at 100.
  EXPECT_NEAR(object.Position().x, 102, kClose);
  Wait(1);
  EXPECT_EQ(object.Position().x, 100);
  EXPECT_EQ(object.Scale(), Vec2(2));
  EXPECT_EQ(lamp.Get<DrawGroup>()->alpha, 1);
}

TEST_F(AnimatorTest, StatesFollowOneAnotherAndStartAgainWhenShown) {
  Object& object = Spawn(R"(
Animator:
  time: real
  start: open
  clips:
    open: {length: 0.1, next: idle}
    idle: {length: 1, loop: true}
    hot: {length: 1}
    close: {length: 0.1, hide: true, scale: [1, 0]}
  transitions: [{from: idle, to: hot, when: heat > 2}, {to: close, when: done}])");
  Animator& animator = *object.Get<Animator>();
  // The game's clock stands still, and only "time: real" lets the clips go on.
  Clock::SetScale(0);
  // Exactly 2 does not meet "heat > 2", so the state stays idle once the opening is over.
  animator.SetFloat("heat", 2);
  Step(10);
  EXPECT_EQ(animator.Current().name, "idle");
  animator.SetFloat("heat", 3);
  Step();
  EXPECT_EQ(animator.Current().name, "hot");
  animator.Play("hot", 0, 1);
  EXPECT_EQ(animator.Current().normalizedTime, 1);
  // This transition names no state to come from, so it also leaves "hot".
  animator.SetTrigger("done");
  Step(10);
  EXPECT_FALSE(object.IsActive());
  object.SetActive(true);
  Step();
  EXPECT_EQ(animator.Current().name, "open");
  // The closing clip had squeezed the height to 0, and showing the object again must undo that.
  EXPECT_EQ(object.Scale(), Vec2(1));
}

TEST_F(AnimatorTest, RigAnimationReportsEveryRoundOfALongStepOnce) {
  Object& object = Spawn(R"(
RigAnimationTrigger: {onComplete: Flag:Object.Show}
RigAnimation: {}
Animator:
  speed: 11
  clips:
    attack: {length: 0.1, loop: true, events: {0.05: RigAnimation.OnEvent hit}}
    own: {length: 0.1, events: {0.05: RigAnimation.OnComplete early}}
children: {Flag: {active: false}})");
  RigAnimation& rig = *object.Get<RigAnimation>();
  std::vector<std::string> heard;
  rig.Start.AddForever([&](auto) { heard.emplace_back("start"); });
  rig.Complete.AddForever([&](auto name) { heard.emplace_back(name); });
  rig.Event.AddForever(
      [&](auto name, auto event) { heard.push_back(fmt::format("{} {}", name, event)); });
  EXPECT_EQ(rig.SetAnimation(0, "attack", 0.1f).name, "attack");
  Step();
  // One step at speed 11 covers 0.22 seconds: two full rounds of 0.1, then 0.02 of a third, which
  // has started but not reached its event at 0.05.
  EXPECT_THAT(heard, ElementsAre("start", "attack hit", "attack", "start", "attack hit", "attack",
                                 "start"));
  EXPECT_TRUE(object.Find("Flag")->IsActive());
  heard.clear();
  rig.SetAnimation(0, "own", 0);
  Step(3);
  // The clip reports its completion itself through an event, so its real end adds no second
  // report.
  EXPECT_THAT(heard, ElementsAre("start", "early"));
}

TEST_F(AnimatorTest, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"start: gone", "no state 'gone'"},
      {"use: gone", "no animations 'gone'"},
      {"clips: {a: {length: 1, next: b}}", "no state 'b'"},
      {"clips: {a: {length: 1, Door: {x: 1}}}", "no object 'Door'"},
      {"clips: {a: {length: 1, alpha: 1}}", "no alpha"},
      {"clips: {a: {length: 1, lop: true}}", "unknown field 'lop'"},
      {"clips: {a: {length: 1, x: {2: 1}}}", "outside the clip"},
      {"clips: {a: {length: 1, x: {0.5: 1, 0.2: 0}}}", "order of time"},
      {"clips: {a: {x: 1}}", "needs a length"},
  };
  for (const auto& [fields, fault] : cases) {
    const std::string yaml = fmt::format("Animator:\n  speed: 1\n  {}", fields);
    // The fields under test stand on the third line of the YAML, and the message must point there.
    EXPECT_THAT(ErrorOf([&] { Spawn(yaml); }), AllOf(HasSubstr(":3: "), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tg
