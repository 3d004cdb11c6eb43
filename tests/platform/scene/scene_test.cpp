/*
 * Drives objects, components, routines, scene changes and templates through whole frames and
 * checks what came of it. Probe and Ticker write the calls they get into a per-run Diary, and
 * TakeDiary empties it as it returns it, so an expectation covers just what happened since the
 * last take. Several tests first step once and throw the diary away, so that start-up entries
 * don't mix with those under test. Objects come from YAML text or from Object::Create, and the
 * template tests put their content files in place before they spawn.
 */
#include "platform/scene/scene.h"

#include "platform/assets/assets.h"
#include "platform/engine/frame.h"
#include "platform/scene/actions.h"
#include "platform/scene/template.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A type of its own, so that PerRun<Diary>() can't be mistaken for some other per-run list of
// strings.
struct Diary : std::vector<std::string> {};

std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>(), {}); }

/// Writes down every hook that it gets.
class Probe : public Component {
 public:
  // These are the names that the YAML uses: 'Probe: {number: 100}' fills the field, and
  // 'Inner:Probe.SetNumber 4$count' calls the action. All fields are optional, so a bare 'Probe:'
  // is valid.
  void Describe(Fields& fields) override {
    fields.Optional("number", number);
    fields.Optional("other", other);
    fields.Optional("source", source);
    fields.Optional("onPoke", onPoke);
    fields.Action("SetNumber", this, &Probe::SetNumber);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void SetNumber(int value) { number = value; }
  void Note(std::string_view what) {
    PerRun<Diary>().push_back(fmt::format("{} {}", Owner().Name(), what));
  }

  // Goes through one kind of wait after another: an inner routine on game time, real time, a
  // condition, and a single frame.
  Routine IEWaits() {
    Note("began");
    co_await IEInner();
    co_await RealSeconds(0.1f);
    Note("real");
    co_await Until([this] { return number > 0; });
    // Hiding the owner doesn't cut the routine off here. It runs on to its next wait and ends
    // there, so 'after hiding' is written and 'too late' isn't.
    Owner().SetActive(false);
    Note("after hiding");
    co_await NextFrame();
    Note("too late");
  }

  // Each level waits a frame and then calls the next, so with depth 2 the failure comes after the
  // third wait, inside three nested routines. It has to leave all of them, or 'carried on' would
  // be written. The owned int gives each level something to free on the way out.
  Routine IEFails(int depth) {
    const auto local = std::make_unique<int>();
    co_await NextFrame();
    if (depth == 0) Fail("deep trouble");
    co_await IEFails(depth - 1);
    Note("carried on");
  }

  int number = 0;
  Handle<Probe> other;
  const Template* source = nullptr;
  Actions onPoke;

 private:
  // Counts its calls from 100 upwards only, so tests with small numbers see them unchanged.
  void OnLateFrame() override { number += number >= 100; }

  Routine IEInner() {
    co_await Seconds(0.2f);
    Note("game");
  }
};

/// Writes down its frame calls, and may change the scene from within one.
class Ticker : public Component {
 public:
  void OnFrame() override {
    PerRun<Diary>().push_back(Owner().Name());
    // The change is taken out before it is called, so it happens in one frame and not again in the
    // next.
    if (const auto change = std::exchange(during, nullptr)) change();
  }

  std::function<void()> during;
};

// Registers both component types, without which YAML could not name them.
class SceneTest : public GameTest {
 protected:
  SceneTest() {
    Register<Probe>();
    Register<Ticker>();
  }
};

TEST_F(SceneTest, HooksRunInHierarchyOrderAndWaitForTheObjectToBeActive) {
  // Hooks go kind by kind, parents before children. C is inactive and gets none of them, not even
  // create, until it is switched on.
  Object& top = Spawn("{name: A, Probe: , children: {B: {Probe: }, C: {active: false, Probe: }}}");
  Step();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start"));

  top.Find("C")->SetActive(true);
  top.Find("B")->Destroy();
  // Destroy takes effect during the next step: until then B can be found and a new handle to it
  // holds.
  const Handle<Probe> doomed = top.Find("B")->Get<Probe>();
  EXPECT_TRUE(doomed);
  Step();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("C create", "C enable", "C start", "B disable", "B destroy"));
  // The new Probe may get the memory that B's has just left, and the old handle must still read as
  // empty.
  Object::Create("Newcomer").Add<Probe>();
  EXPECT_FALSE(doomed);
}

TEST_F(SceneTest, OnlyLiveComponentsGetFrameCallbacks) {
  Probe& probe = *Spawn("Probe: {number: 100}").Get<Probe>();
  Step(2);
  probe.SetEnabled(false);
  Step(2);
  probe.SetEnabled(true);
  Step();
  // Two steps while enabled and one after enabling again make 100 + 2 + 1; the two steps in
  // between add nothing.
  EXPECT_EQ(probe.number, 103);
  // The flag that is set belongs to OnLateFrame, the one frame call that Probe overrides.
  EXPECT_THAT(probe.Type().runsIn, ElementsAre(false, false, true));
}

TEST_F(SceneTest, FrameCallsKeepTheirOrderWhileComponentsComeAndGoDuringThem) {
  std::vector<Ticker*> tickers;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    tickers.push_back(&Object::Create(name).Add<Ticker>());
  }
  Step();
  TakeDiary();
  tickers[1]->SetEnabled(false);
  // Runs inside C's call. A has already had its call, D loses the one still due to it, and B and F
  // join behind E.
  tickers[2]->during = [&] {
    tickers[0]->SetEnabled(false);
    tickers[3]->SetEnabled(false);
    tickers[1]->SetEnabled(true);
    Object::Create("F").Add<Ticker>();
  };
  Step();
  // Those switched on during the calls wait for the next frame, and go to the end.
  EXPECT_THAT(TakeDiary(), ElementsAre("A", "C", "E"));
  tickers[0]->SetEnabled(true);
  // E leaves from within its own call, so it is still written down in this frame and missing in
  // the next.
  tickers[4]->during = [&] { tickers[4]->SetEnabled(false); };
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("C", "E", "B", "F", "A"));
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("C", "B", "F", "A"));
}

TEST_F(SceneTest, RoutinesWaitOnTheirClockAndEndAtTheWaitAfterTheirObjectIsHidden) {
  Probe& probe = *Spawn("{name: A, Probe: }").Get<Probe>();
  Step();
  TakeDiary();
  const RoutineHandle routine = probe.StartRoutine(probe.IEWaits());
  // The inner wait of 0.2 game seconds is still open after nine steps and over with the tenth.
  Step(9);
  EXPECT_THAT(TakeDiary(), ElementsAre("A began"));
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("A game"));

  // With the game clock stopped, the wait for 0.1 real seconds still ends, while the call due
  // after 0.01 seconds stays out: After counts game time.
  Clock::SetScale(0);
  probe.After(0.01f, [&] { probe.Note("timed call"); });
  Wait(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("A real"));

  probe.number = 1;
  Step();
  // Showing the object again must not revive what hiding it ended: in another second with the
  // clock running, neither 'too late' nor 'timed call' is written.
  probe.Owner().SetActive(true);
  Clock::SetScale(1);
  Wait(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A after hiding", "A enable"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, AnErrorInAnInnerRoutineEndsTheWholeOneAndReachesTheFrame) {
  Probe& probe = *Spawn("{name: A, Probe: }").Get<Probe>();
  Step();
  TakeDiary();
  const RoutineHandle routine = probe.StartRoutine(probe.IEFails(2));
  // The error comes out of Step itself, where the caller of the frame can catch it.
  EXPECT_EQ(ErrorOf([] { Step(5); }), "deep trouble");
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeDiary(), ElementsAre());
}

TEST_F(SceneTest, ALongFrameIsCappedForTheGameButNotForRealTime) {
  RunFrame(5);
  EXPECT_FLOAT_EQ(Clock::Now(), 0.1f);
  EXPECT_DOUBLE_EQ(Clock::RealNow(), 5);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyPersistentObjects) {
  const Handle<Object> passing = &Object::Create("Passing"), kept = &Object::Create("Kept");
  kept->KeepAcrossScenes();
  OverrideContent("scenes/Next", "children: {Fresh: }");
  // Load only asks for the change. The old objects live on until the next step carries it out.
  Scene::Load("Next");
  EXPECT_TRUE(passing);
  Step();
  EXPECT_FALSE(passing);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_TRUE(Scene::Root().Find("Fresh"));
}

TEST_F(SceneTest, PositionsGoThroughTurnedScaledAndFlippedParents) {
  Object& top =
      Spawn("{position: [1, 1, 5], angle: 90, scale: 2, children: {B: {position: [1, 0]}}}");
  Object& child = *top.Find("B");
  // B's offset (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and is added to (1, 1, 5).
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 3, 5)), 1e-5);
  top.SetFlipped(true);
  child.SetPosition(Vec3(4, -2, 0));
  // Without a parent the local position is the position in the world, so this reads back what
  // SetPosition had to convert through the flipped parent.
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(4, -2, 0)), 1e-5);
}

TEST_F(SceneTest, ALifeHandleNeverSeesALaterLife) {
  Object& object = Object::Create("Pooled");
  const LifeHandle first = &object;
  EXPECT_TRUE(first);
  // The object itself stays; switching it off ends the life that the handle was taken in, so a
  // reused object doesn't answer to its former users.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(first);
}

TEST_F(SceneTest, ListenersMayChangeDuringACallAndEndWithTheirOwner) {
  Signal<int> signal;
  Object& owner = Object::Create("Owner");
  std::vector<int> heard;
  // Declared ahead because the first listener has to name the second, whose id exists only once it
  // has been added.
  ListenerId second{};
  signal.Add(&owner, [&](int n) {
    heard.push_back(n);
    // The second listener is next in line and loses the call under way, so -1 is never heard. In
    // the call with 2 the id is already gone, and removing it again does nothing.
    signal.Remove(second);
    if (n == 1) signal.Add(&owner, [&](int m) { heard.push_back(10 * m); });
  });
  second = signal.Add(&owner, [&](int) { heard.push_back(-1); });
  signal(1);
  // Hiding the owner ends nothing: signal(2) still gives 2, and 20 from the listener added during
  // the first call. Destroying it does, once a step has carried that out.
  owner.SetActive(false);
  signal(2);
  owner.Destroy();
  Step();
  signal(3);
  EXPECT_THAT(heard, ElementsAre(1, 2, 20));
}

TEST_F(SceneTest, TemplatesExtendOverrideAndTakeParameters) {
  // The parameters have defaults that an extending template may replace. They are filled in as
  // text: with a count of 7, '4$count' becomes 47.
  OverrideContent("templates/base", R"(
with: {count: 1, target: Inner}
Probe: {number: $count, other: $target, onPoke: 'Inner:Probe.SetNumber 4$count'}
children:
  Spare: {Probe: }
  Outer: {children: {Inner: {Probe: {number: 2, other: ../..}}}}
)");
  // Changes just what it names. Count becomes 7 and Inner's number 3, while target stays Inner and
  // Inner's '../..' still leads past Outer to the top.
  Object& top = Spawn(R"(
extends: base
with: {count: 7}
Probe: {source: {extends: base, with: {count: $count}}}
children:
  Spare: remove
  Outer/Inner: {Probe: {number: 3}}
)");
  Probe& probe = *top.Get<Probe>();
  EXPECT_EQ(probe.number, 7);
  EXPECT_EQ(probe.other->number, 3);
  EXPECT_EQ(probe.other->other, &probe);
  EXPECT_FALSE(top.Find("Spare"));
  probe.onPoke();
  EXPECT_EQ(probe.other->number, 47);

  // Drops the entries of the spawning, so that what follows shows that a prototype gets its fields
  // filled without any hook being run.
  TakeDiary();
  EXPECT_EQ(probe.source->Prototype().Get<Probe>()->number, 7);
  EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(SceneTest, ContentErrorsNameTheirFileAndLine) {
  OverrideContent("templates/faulty", "\n\nProbe: {numbre: 1}");
  OverrideContent("templates/loop", "extends: loop");
  const std::pair<const char*, const char*> cases[] = {
      {"Probe:\n  number: 1\n  nubmer: 2", "test.yaml:3: unknown field 'nubmer'"},
      {"extends: faulty", "content/templates/faulty.yaml:3: unknown field 'numbre'"},
      {"\nProbbe: {}", "test.yaml:2: there is no component type 'Probbe'"},
      {"Probe:\n  number: 1.5", "test.yaml:2: '1.5' is not a whole number"},
      {"Probe:\n  other: Nobody", "test.yaml:2: there is no object 'Nobody'"},
      {"Probe: {other: B}\nchildren: {B: }", "test.yaml:1: 'B' has no Probe"},
      {"Probe: {source: nothing}", "test.yaml:1: there is no template 'nothing'"},
      {"Probe: {onPoke: Probe.Jump}", "test.yaml:1: Probe has no action 'Jump'"},
      {"Probe: {number: $n}", "test.yaml:1: there is no parameter 'n'"},
      {"layer: Sky", "test.yaml:1: there is no layer 'Sky'"},
      {"extends: loop", "loop.yaml:1: 'loop' extends itself"},
      {"a: 1\na: 2", "test.yaml:2: 'a' is given twice"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { Spawn(yaml); }), HasSubstr(message));
  }
}

}  // namespace
}  // namespace tg
