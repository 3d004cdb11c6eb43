/*
 * Moves a scrolling list and a paged view with fingers and the wheel, then reads where the content
 * came to rest. The list tests stop the game clock, so the scrolling must run on real time. Offset
 * is 0 at the top of the list, kEnd at its bottom, and grows as the finger moves up. The paged
 * view is checked by the panel in the middle and by its reports.
 */
#include "platform/ui/button.h"
#include "platform/ui/paged_view.h"
#include "support/interface_test.h"

namespace tg {
namespace {

class ScrollViewTest : public InterfaceTest {
 protected:
  /// Twenty rows of 100 and the padding, less the view.
  static constexpr float kEnd = 2024 - 400;

  ScrollViewTest() {
    for (int i = 0; i < 20; ++i) {
      Spawn("{Rect: {size: [400, 100]}, Button: }", &content)
          .Get<Button>()
          ->onClick.AddForever([this] { ++clicks; });
    }
    Clock::SetScale(0);
    Step();
  }

  float Offset() const { return content.LocalPosition().y; }

  Object& view = Add("{extends: ui/list, with: {box: 400, spacing: 0}}");
  // Has to stay below view: members are initialised in the order of their declaration.
  Object& content = *view.Find("Content");
  int clicks = 0;
};

TEST_F(ScrollViewTest, AButtonGivesWayToADragAndHiddenRowsCantBeTapped) {
  // The view reaches down to -200. A row lies at -300 too, but it is cut off from sight and must
  // not react.
  Tap({0, -300});
  EXPECT_EQ(clicks, 0);
  Tap({0, 50});
  EXPECT_EQ(clicks, 1);
  Pull({0, -150}, {0, 150});
  // Resting before the release takes the speed out of the drag, so the content stays at the 300
  // that the finger covered.
  Wait(0.5);
  Release({0, 150});
  Wait(1);
  EXPECT_NEAR(Offset(), 300, 0.1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesOnUntilAFingerStopsIt) {
  Pull({0, -150}, {0, 150});
  Release({0, 150});
  Wait(0.2);
  const float glided = Offset();
  // The finger itself moved the content by 300; the rest is the glide after a release at full
  // speed.
  EXPECT_GT(glided, 450);
  Press({0, 0});
  Wait(0.5);
  EXPECT_EQ(Offset(), glided);
}

TEST_F(ScrollViewTest, SpringsBackFromItsEndsAndWhenItsContentShrinks) {
  Pull({0, 150}, {0, -450});
  // The pull is 600 past the top end, but the content gives way by less than 220 of that.
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-220)));
  Release({0, -450});
  Wait(1.5);
  EXPECT_EQ(Offset(), 0);

  view.Get<ScrollView>()->ScrollTo(*content.Children().back());
  EXPECT_NEAR(Offset(), kEnd, 0.1);
  // Two rows of 100 are less than the view's 400, so there is nothing left to scroll and the
  // content returns from 1624 to 0.
  for (const auto& row : content.Children().subspan(2)) row->SetActive(false);
  Wait(1.5);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelTurnsItOnlyUnderThePointerAndASecondFingerIsIgnored) {
  // The view is 400 wide, so 600 is beside it and the wheel does nothing there. Over the view, one
  // notch moves it by about 180.
  for (const float x : {600, 0}) {
    Move({x, 0});
    Input::QueueWheel(-1);
    Wait(2);
    EXPECT_NEAR(Offset(), x == 0 ? 180 : 0, 10);
  }
  Pull({0, -150}, {0, 150});
  const float held = Offset();
  // The first finger is still down. The second one moves 100 and lifts, and neither may shift the
  // content.
  Press({0, 0}, 1);
  Release({0, -100}, 1);
  Wait(0.2);
  EXPECT_EQ(Offset(), held);
}

using PagedViewTest = InterfaceTest;

TEST_F(PagedViewTest, OpensOnItsStartingPanelAndSnapsToOneAtATime) {
  Object& view = Add("{extends: ui/pages, active: false}");
  Object& content = *view.Find("Content");
  for (int i = 0; i < 3; ++i) Spawn("Rect: {size: 600}", &content);
  PagedView& pages = *view.Get<PagedView>();
  std::vector<int> heard;
  pages.onPanelCentered.AddForever([&](int index) { heard.push_back(index); });
  view.SetActive(true);
  // Set before the first step after showing, so the view opens on panel 1 with no glide, and that
  // counts as the first report.
  pages.SetStartingPanel(1);
  Step();
  EXPECT_THAT(Middle(*content.Children()[1]), IsAt(0, 0));

  // Panels are 600 wide. A slow drag of 100 falls back, but in 3 frames the same distance turns
  // the page. Panel 2 is the last, so a flick past it stays there. The two drags that stay where
  // they were report nothing.
  const struct {
    float distance;
    int frames, panel;
  } drags[] = {{-100, 50, 1}, {-100, 3, 2}, {-300, 3, 2}, {400, 100, 1}, {600, 4, 0}};
  for (const auto& drag : drags) {
    Pull({0, 0}, {drag.distance, 0}, drag.frames);
    Release({drag.distance, 0});
    Wait(1.5);
    EXPECT_THAT(Middle(*content.Children()[drag.panel]), IsAt(0, 0)) << drag.distance;
  }
  // An index beyond the end is held to the last panel, 2.
  pages.SetStartingPanel(9);
  Step();
  EXPECT_THAT(heard, testing::ElementsAre(1, 2, 1, 0, 2));
}

}  // namespace
}  // namespace tg
