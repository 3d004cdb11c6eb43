/*
 * Feeds touches into the input system and checks which objects hear of them, and in what order.
 * Touches are queued or made with the fixture's helpers, take effect as frames are stepped, and
 * end up as words in a Probe's list. Tests for hits in the scene use colliders, those for the
 * interface use elements with a Rect. The expected lists are exact where the order of events is
 * part of the contract.
 */
#include "platform/input/pointers.h"

#include "platform/render/camera.h"
#include "support/interface_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hears each kind of pointer event and notes it in order of arrival. `last` keeps the latest
// event, for tests that look at its details.
struct Probe : Component,
               IPointerDown,
               IPointerUp,
               IPointerClick,
               IPointerEnter,
               IPointerExit,
               IDrag {
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

  void Note(const std::string& what, const PointerEvent& event) {
    heard.push_back(what);
    last = event;
  }
  // Empties the list as it returns it, so a later call tells only what came since.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  PointerEvent last;
};

class PointersTest : public InterfaceTest {
 protected:
  // With sides of 200, squares at 0 and 400 or at -300 and 300 leave a gap between them.
  Probe& Square(float x) {
    return Add(fmt::format("{{position: [{}, 0], Rect: {{size: 200}}}}", x)).Add<Probe>();
  }
};

TEST_F(PointersTest, APressAndAReleaseInOneFrameBothCount) {
  Probe& probe = Square(0);
  // Both phases wait in the queue for the same Step. Down and up are then both true for that frame
  // though nothing is held, and the next frame clears them.
  Queue(Touch::Phase::down, {0, 0});
  Queue(Touch::Phase::up, {5, 0});
  Step();
  EXPECT_THAT(probe.Take(), ElementsAre("enter", "down", "up", "click"));
  EXPECT_TRUE(Input::IsDown() && Input::IsUp() && !Input::IsHeld());
  Step();
  EXPECT_FALSE(Input::IsDown() || Input::IsUp());
}

TEST_F(PointersTest, ADragStaysWithWhatWasPressedAndClicksNothingElse) {
  Probe &from = Square(0), &to = Square(400);
  Press({0, 0});
  Move({400, 0});
  Release({400, 0});
  // The pressed object keeps the drag to its end, even after the pointer has left it. Having
  // become a drag, the gesture gives no click, and the square under the release hears just
  // "enter".
  EXPECT_THAT(from.Take(), ElementsAre("enter", "down", "begin", "drag", "exit", "up", "end"));
  EXPECT_THAT(to.Take(), ElementsAre("enter"));
  // The last event is "end", which still counts as dragging and tells what lies under the pointer,
  // so a drop can find its target.
  EXPECT_TRUE(from.last.dragging && from.last.IsOver(to.Owner()));
}

TEST_F(PointersTest, FingersActApart) {
  Probe &left = Square(-300), &right = Square(300);
  Press({-300, 0}, 4);
  Press({300, 0}, 7);
  EXPECT_EQ(Input::Touches().size(), 2);
  Release({300, 0}, 7);
  EXPECT_THAT(left.Take(), ElementsAre("enter", "down"));
  EXPECT_THAT(right.Take(), ElementsAre("enter", "down", "up", "click"));
  EXPECT_EQ(right.last.pointerId, 7);
  // Finger 4 is still down, so lifting finger 7 doesn't count as a release of the whole.
  EXPECT_TRUE(Input::IsHeld() && !Input::IsUp());
}

TEST_F(PointersTest, AGestureEndsQuietlyWhenItsObjectIsDestroyedOrReused) {
  Probe &doomed = Square(-300), &reused = Square(300);
  Pull({-300, 0}, {-250, 0});
  // Destroyed in the middle of a drag: the move and release that follow must do without it.
  // `doomed` must not be used from here on.
  doomed.Owner().Destroy();
  Move({-240, 0});
  Release({-230, 0});

  Press({300, 0});
  // Off and on again between press and release: the same object is there, but its press no longer
  // counts towards a click.
  reused.Owner().SetActive(false);
  reused.Owner().SetActive(true);
  Release({300, 0});
  EXPECT_THAT(reused.Take(), testing::Not(testing::Contains("click")));
}

TEST_F(PointersTest, EventsBubblePastDecorationsToTheNearestHandler) {
  // The Probe sits on the parent. Wing catches pointers but handles nothing, so its tap climbs to
  // the parent; Trim just draws an image, so a tap there reaches no one.
  Probe& probe = Add(R"(
Rect: {size: 100}
children:
  Wing: {position: [300, 0], Rect: {size: 100, catches: true}}
  Trim: {position: [-300, 0], Rect: {size: 100}, Image: }
)")
                     .Add<Probe>();
  Tap({-300, 0});
  EXPECT_THAT(probe.Take(), IsEmpty());
  Tap({300, 0});
  EXPECT_THAT(probe.Take(), testing::Contains("click"));
}

TEST_F(PointersTest, HitsComeInReverseDrawOrderAndFiltersLetPointersThrough) {
  // Raised wins by its canvas order although it is declared first, and Over beats Under as the
  // later sibling. A is let through because of its group's setting. B is big enough to reach the
  // point, but the mask of its window, 100 wide at 500, cuts it off there.
  Add(R"(
children:
  Raised: {Canvas: {order: 5}, Rect: {size: 100, catches: true}}
  Under: {Rect: {size: 100, catches: true}}
  Over: {Rect: {size: 100, catches: true}}
  Ghost: {CanvasGroup: {blocksRaycasts: false}, children: {A: {Rect: {size: 100, catches: true}}}}
  Window: {position: [500, 0], Mask: , Rect: {size: 100}, children: {B: {Rect: {size: 2000, catches: true}}}}
)");
  // Colliders come after the interface, nearest first: depth 1 before depth 2, against the order
  // of spawning. Deaf has a collider but no handler, so it isn't listed.
  Spawn("{name: Far, position: [0, 0, 2], CircleCollider: {radius: 1}}").Add<Probe>();
  Spawn("{name: Near, position: [0, 0, 1], CircleCollider: {radius: 1}}").Add<Probe>();
  Spawn("{name: Deaf, CircleCollider: {radius: 1}}");
  std::vector<std::string> names;
  for (const Object* hit : Pointers::RaycastAll({640, 360})) names.push_back(hit->Name());
  EXPECT_THAT(names, ElementsAre("Raised", "Over", "Under", "Near", "Far"));
}

TEST_F(PointersTest, EventsNameTheCameraTheyCameThrough) {
  Probe& onField = Spawn("{position: [3, 0], CircleCollider: {radius: 1}}").Add<Probe>();
  Probe& onCanvas = Square(0);
  // The square ends at 100, so this tap passes it and reaches the circle in the field.
  Tap({300, 0});
  Tap({0, 0});
  EXPECT_TRUE(onField.last.camera->world);
  EXPECT_FALSE(onCanvas.last.camera->world);
}

}  // namespace
}  // namespace tg
