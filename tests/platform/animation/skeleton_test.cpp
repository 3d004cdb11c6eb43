/*
 * Tests the Skeleton's tracks, events, skins and faults on a small rig whose clips make a pose
 * readable from one point. Tip follows the head: its x is 2 under "stand", which shifts by 100,
 * and 4 under "lunge", which shifts by 300. Events and completions go into one list, so their
 * order can be checked too. A step lasts 0.02 seconds.
 */
#include "platform/animation/skeleton.h"

#include "platform/assets/assets.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

constexpr float kClose = 1e-3f;

struct PartList : Painter {
  void Draw(const Sprite& source, const Quad&, const Look&) override {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    names.push_back(source.name.substr(source.name.rfind('/') + 1));
  }
  // Nothing counts as out of view, so no part is left out for its position.
  bool Sees(const Box&) const override { return true; }
  float PixelsPerUnit() const override { return 1; }

  std::vector<std::string> names;
};

// Names a clip from beside the Skeleton, to show that such a name is checked against the rig.
struct ClipUser : Component {
  void Describe(Fields& fields) override { fields.Required("clip", clip); }

  ClipName clip;
};

class SkeletonTest : public GameTest {
 protected:
  // The rig has to be in place before the spawn, which looks it up by name.
  SkeletonTest() {
    OverrideContent("rigs/test", R"(
extends: biped
clips:
  stand: {length: 1, loop: true, x: 100}
  lunge: {length: 0.2, mix: 0, x: 300, events: {0: begin, 0.1: hit}}
  spin: {length: 0.1, mix: 0, solo: true, turn: 90, eyes: {show: shut}})");
    skeleton = Spawn(R"(
Skeleton: {rig: test, art: enemies/goblin, start: stand}
children: {Tip: {position: [1, 0], BoneFollower: {bone: head}}})")
                   .Get<Skeleton>();
    skeleton->onEvent.AddForever([this](auto, auto event) { heard.emplace_back(event); });
    skeleton->onComplete.AddForever([this](auto clip) { heard.emplace_back(clip); });
  }

  Vec3 Tip() const { return skeleton->Owner().Find("Tip")->Position(); }

  std::vector<std::string> Drawn() const {
    PartList painter;
    skeleton->Draw(painter);
    return painter.names;
  }

  // Belongs to the spawned object, so it is not deleted here.
  Skeleton* skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AnActionCoversTheLowerTrackThenMixesOutAndFreesItsOwn) {
  EXPECT_EQ(skeleton->PlayOnce(1, "lunge"), 0.2f);
  Step(5);
  EXPECT_NEAR(Tip().x, 4, kClose);
  Step(10);
  // After 0.3 seconds the clip has been over for 0.1, and x is halfway back from 4 to 2. The track
  // stays busy until the mix has ended too.
  EXPECT_NEAR(Tip().x, 3, kClose);
  EXPECT_TRUE(skeleton->IsBusy(1));
  Step(6);
  EXPECT_NEAR(Tip().x, 2, kClose);
  EXPECT_FALSE(skeleton->IsBusy(1));
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "lunge"));
}

TEST_F(SkeletonTest, OneLongStepRaisesEveryEventOfQueuedAndLoopingClips) {
  skeleton->PlayThenLoop(0, "spin", "lunge");
  skeleton->timeScale = 0;
  Step();
  EXPECT_THAT(heard, ElementsAre());
  skeleton->timeScale = 26;
  Step();
  // The step covers 26 * 0.02 = 0.52 seconds: "spin" until 0.1, "lunge" until 0.3 and again until
  // 0.5, then the start of a third round.
  EXPECT_THAT(heard,
              ElementsAre("spin", "begin", "hit", "lunge", "begin", "hit", "lunge", "begin"));
}

TEST_F(SkeletonTest, LoopDoesNotRestartAndPlayWithinOnlySpeedsUp) {
  for (int i = 0; i < 6; ++i) {
    skeleton->Loop("spin");
    Step();
  }
  // Six steps make 0.12 seconds, just past one round of 0.1. Had each call restarted the clip, it
  // would never have completed. The exchange empties the list for the next part.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("spin"));
  skeleton->ClearTracks();
  // 0.2 seconds squeezed into 0.05 are over after three steps. The limit of 10 below is longer
  // than the clip, which keeps its own speed and ends within six.
  skeleton->PlayWithin(1, "lunge", 0.05f);
  skeleton->PlayWithin(2, "spin", 10);
  Step(3);
  EXPECT_THAT(heard, ElementsAre("begin", "hit", "lunge"));
  Step(3);
  EXPECT_EQ(heard.back(), "spin");
}

TEST_F(SkeletonTest, AListenerThatDeactivatesItEndsTheActionButNotTrackZero) {
  // Runs while the skeleton is still raising events, so the later "hit" and the completion must
  // not follow once the owner is inactive.
  skeleton->onEvent.AddForever([this](auto, auto) { skeleton->Owner().SetActive(false); });
  skeleton->PlayOnce(1, "lunge", 100);
  Step();
  EXPECT_THAT(heard, ElementsAre("begin"));
  EXPECT_FALSE(skeleton->IsBusy(1));
  EXPECT_EQ(skeleton->Current(0), "stand");
}

TEST_F(SkeletonTest, ATrackListenerHearsEachTrackTakenAndFreedOnce) {
  struct Listener : ITrackListener {
    void OnTrackBusy(int track, bool busy) override { heard.emplace_back(track, busy); }
    std::vector<std::pair<int, bool>> heard;
  } listener;
  skeleton->AddTrackListener(&listener);
  skeleton->PlayOnce(1, "lunge");
  skeleton->PlayOnce(1, "spin");  // In the place of the lunge: still busy.
  skeleton->ClearTrack(3);        // Free already.
  Wait(1);
  skeleton->Play(2, "spin");
  skeleton->Owner().SetActive(false);
  // Removed before the owner returns, so neither track 0 starting again nor the clip on track 4 is
  // heard.
  skeleton->RemoveTrackListener(&listener);
  skeleton->Owner().SetActive(true);
  skeleton->Play(4, "spin");
  EXPECT_THAT(listener.heard,
              ElementsAre(Pair(1, true), Pair(1, false), Pair(2, true), Pair(2, false)));
  EXPECT_TRUE(skeleton->IsBusy(0));
}

TEST_F(SkeletonTest, ASoloClipHoldsItsPoseAndPartsUntilCleared) {
  skeleton->Play(5, "spin");
  Wait(1);
  // The quarter turn takes Tip from (1, 0) to (0, 1). The shift of "stand" is missing from this,
  // as a solo clip shuts out the tracks below. The pose also holds long after the clip's 0.1
  // seconds.
  EXPECT_LT(PlaneDistance(Tip(), {0, 1, 0}), kClose);
  // Contains compares whole names, so "eyes--shut" does not count as "eyes".
  EXPECT_THAT(Drawn(), AllOf(Contains("eyes--shut"), Not(Contains("eyes"))));
  skeleton->ClearTrack(5);
  // No step lies between, so clearing the track must give the part back at once.
  EXPECT_THAT(Drawn(), AllOf(Contains("eyes"), Not(Contains("eyes--shut"))));
  skeleton->SetSkin("shut");
  EXPECT_THAT(Drawn(), AllOf(Contains("eyes--shut"), Not(Contains("eyes"))));
}

TEST_F(SkeletonTest, FaultsNameTheirLine) {
  // The YAML can name the component only once it is registered.
  Register<ClipUser>();
  OverrideContent("rigs/circular", "\nextends: circular");
  const std::pair<const char*, const char*> cases[] = {
      {"ClipUser: {clip: gone}\nSkeleton: {rig: test, art: enemies/goblin}", "no clip 'gone'"},
      {"Skeleton: {rig: test, art: enemies/goblin, skin: gone}", "no skin 'gone'"},
      {"Skeleton: {rig: {}, art: enemies/goblin}", "no bone for the part"},
      {"Skeleton: {rig: {clips: {a: {length: 1, paw: {x: 1}}}}}", "no bone 'paw'"},
      {"Skeleton: {rig: circular}", "extends itself"},
  };
  for (const auto& [components, fault] : cases) {
    const std::string yaml = fmt::format("name: Test\n{}", components);
    EXPECT_THAT(ErrorOf([&] { Spawn(yaml); }), AllOf(HasSubstr(":2: "), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tg
