/*
 * Compares the sizes and middles of laid-out rects with figures worked out by hand. Positions
 * count from the middle of the screen with y upwards. A changed screen or tree is read after a
 * Step, while a canvas in the world needs LayOut for a change made after it was shown.
 */
#include "platform/ui/layout.h"

#include "platform/render/screen.h"
#include "support/interface_test.h"

namespace tg {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsAndMarginsFollowTheScreen) {
  const Object& screen = Add(R"(
Rect: {stretch: both}
children:
  Corner: {position: [-10, -20], Rect: {anchor: top-right, size: [200, 100]}}
  Strip: {Rect: {anchor: bottom, stretch: x, size: 80, margin: [100, 0, 300, 0]}}
)");
  for (const float width : {1600, 2800}) {
    // The interface has twice the screen's pixels here, so its edges lie at width / 2 and 600.
    // Corner's middle is 100 + 10 in from the right and 50 + 20 down. Strip loses 100 on the left
    // and 300 on the right, which moves its middle by -100.
    Screen::SetSize({width / 2, 600});
    Step();
    EXPECT_THAT(Middle(*screen.Find("Corner")), IsAt(width / 2 - 110, 530));
    EXPECT_THAT(Middle(*screen.Find("Strip")), IsAt(-100, -560));
    EXPECT_THAT(screen.Find("Strip")->Get<Rect>()->size, IsAt(width - 400, 80));
  }
}

TEST_F(LayoutTest, ARowFitsItsShownChildrenAndLeavesTheirOffsetsAlone) {
  const Object& row = Add(R"(
Rect:
Layout: {direction: row, spacing: 20, padding: 10, fit: both, align: top}
children:
  A: {Rect: {size: [100, 100]}}
  Hidden: {active: false, Rect: {size: 500}}
  B: {position: [0, 7], Rect: {size: [200, 40]}}
  Backdrop: {Rect: {stretch: both, loose: true}}
)");
  // Across: 10 + 100 + 20 + 200 + 10 = 340, without Hidden and the loose Backdrop. Upwards: 10 +
  // 100 + 10 = 120. B hangs from the top at 60 - 10 - 20 = 30, and its own offset adds 7.
  EXPECT_THAT(row.Get<Rect>()->size, IsAt(340, 120));
  EXPECT_THAT(row.Find("Backdrop")->Get<Rect>()->size, IsAt(340, 120));
  EXPECT_THAT(Middle(*row.Find("A")), IsAt(-110, 0));
  EXPECT_THAT(Middle(*row.Find("B")), IsAt(60, 37));

  row.Find("A")->SetActive(false);
  Step();
  // B is alone and central now. Its offset is still 7 and has not been added twice.
  EXPECT_THAT(Middle(*row.Find("B")), IsAt(0, 7));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownFromItsAnchor) {
  Object& grid =
      Add("{Rect: {size: [330, 0], anchor: top}, Layout: {direction: grid, spacing: 10, fit: y}}");
  // Three cells and two gaps take 320 of the 330, so the fourth wraps. Two rows are 210 high, with
  // middles 50 and 160 below the top edge at 600.
  for (int i = 0; i < 4; ++i) Spawn("Rect: {size: 100}", &grid);
  Step();
  EXPECT_THAT(grid.Get<Rect>()->size, IsAt(330, 210));
  EXPECT_THAT(Middle(*grid.Children()[2]), IsAt(110, 550));
  EXPECT_THAT(Middle(*grid.Children()[3]), IsAt(-110, 440));
}

TEST_F(LayoutTest, AWorldCanvasIsLaidOutWhenShownAndOnDemandButNotEveryFrame) {
  Object& bar = Spawn(
      "{scale: 0.01, Canvas: , Rect: {size: [80, 10]}, children: {Fill: {Rect: {stretch: both}}}}");
  const Rect& fill = *bar.Find("Fill")->Get<Rect>();
  bar.Get<Rect>()->size.x = 200;
  Step();
  EXPECT_EQ(fill.size.x, 80);
  LayOut(bar);
  EXPECT_EQ(fill.size.x, 200);
}

}  // namespace
}  // namespace tg
