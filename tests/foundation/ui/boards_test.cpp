/*
 * Opens, covers and closes boards, popups and tabs, and records which components are told about
 * it. Part notes each call in a list that belongs to the run, and TakeCalls empties that list, so
 * each check sees just what happened since the last one. Boards form a stack of which the top one
 * is shown; popups are found by name, and tabs by index.
 */
#include "foundation/ui/board_uis.h"
#include "foundation/ui/popup_uis.h"
#include "foundation/ui/tabs_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/interface_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own, so that PerRun keeps this list apart from any other vector of strings.
struct Calls : std::vector<std::string> {};

std::vector<std::string> TakeCalls() { return std::exchange(PerRun<Calls>(), {}); }

// The number makes each instantiation a separate component type, so one object can carry two and
// the log can tell them apart: "begin A1" is part 1 of board A.
template <int kNumber>
struct Part : Component, IBoard, IPopup {
  void OnBegin() override { Note("begin"); }
  void OnClose() override { Note("close"); }
  void InitPopup() override { Note("init"); }
  void Note(const char* call) {
    PerRun<Calls>().push_back(fmt::format("{} {}{}", call, Owner().Name(), kNumber));
  }
};

class BoardsTest : public InterfaceTest {
 protected:
  // The member boards is already initialised when this body runs, so the three can be spawned
  // beneath it. They start inactive.
  BoardsTest() {
    for (const char* name : {"A", "B", "C"}) {
      Object& board = Spawn(fmt::format(R"(
name: {0}
active: false
Rect: {{stretch: both, catches: true}}
children:
  Close: {{Rect: {{size: 100}}, Button: , ButtonKeyBoard: }}
)",
                                        name),
                            &boards.Owner());
      // Captures the pointer by value. It points to a string literal, so it stays valid after the
      // loop.
      board.InChildren<Button>()->onClick.AddForever([this, name] { boards.CloseBoard(name); });
      board.Add<Part<1>>();
      board.Add<Part<2>>();
    }
  }

  // Joins the names of the active boards in child order, so two boards showing at once would give
  // "AB".
  std::string Shown() const {
    std::string names;
    for (const auto& board : boards.Owner().Children())
      names += board->IsActive() ? board->Name() : "";
    return names;
  }

  Board_UIs& boards = *Add("{Rect: {stretch: both}, Board_UIs: }").Get<Board_UIs>();
};

TEST_F(BoardsTest, OnlyTheTopShowsAndAnUncoveredBoardTellsItsFirstPartAlone) {
  boards.OpenBoard("A");
  boards.OpenBoard("B");
  // The new board begins before the one it covers is closed.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("begin A1", "begin A2", "begin B1", "begin B2", "close A1", "close A2"));
  EXPECT_EQ(Shown(), "B");
  // A covered board is hidden but still counts as open.
  EXPECT_TRUE(boards.IsBoardOpening("A"));
  SoundLog sounds;
  boards.CloseBoard("B");
  // Closing tells both parts of B, but of the uncovered A just the first part begins again.
  EXPECT_THAT(TakeCalls(), ElementsAre("close B1", "close B2", "begin A1"));
  EXPECT_THAT(sounds.Take(), ElementsAre("board_close"));
  EXPECT_EQ(Shown(), "A");
}

TEST_F(BoardsTest, ReopeningRaisesABoardAndOneBeneathCanBeClosed) {
  // Opening A a second time moves it to the top instead of adding it twice, which leaves B, C, A
  // from bottom to top.
  for (const char* name : {"A", "B", "C", "A"}) boards.OpenBoard(name);
  TakeCalls();
  boards.CloseBoard("C");
  // C was beneath A and is closed without being shown. A, still on top, begins again.
  EXPECT_THAT(TakeCalls(), ElementsAre("close C1", "close C2", "begin A1"));
  boards.CloseBoard("A");
  EXPECT_EQ(Shown(), "B");
  boards.CloseBoard("B");
  EXPECT_FALSE(boards.IsBoardOpening());
}

TEST_F(BoardsTest, UnknownAndUnopenedBoardsChangeNothing) {
  TakeLog();  // The services announce themselves in the first frames.
  SoundLog sounds;
  EXPECT_EQ(boards.OpenAndReturnBoard("Z"), nullptr);
  EXPECT_THAT(TakeLog(), testing::Contains("Z is not exits.").Times(1));
  // Activated behind the manager's back, so A was never opened. CloseBoard leaves it showing, with
  // no call and no sound.
  boards.GetBoard("A").SetActive(true);
  boards.CloseBoard("A");
  EXPECT_EQ(Shown(), "A");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(sounds.Take(), IsEmpty());
}

TEST_F(BoardsTest, TheBackKeyClosesOnlyTheTopThing) {
  boards.OpenBoard("A");
  boards.OpenBoard("B");
  // Lies over the boards and catches input. Its button hides the popup, the parent of the button.
  const Object& popup = Add(R"(
Rect: {stretch: both, catches: true}
children:
  Close: {position: [300, 0], Rect: {size: 100}, Button: {onClick: "..:Object.Hide"}, ButtonKeyBoard: }
)");
  Hit(Key::back);
  EXPECT_FALSE(popup.IsActive());
  // The first key press was used up by the popup, so B stays; the second closes B.
  EXPECT_EQ(Shown(), "B");
  Hit(Key::back);
  EXPECT_EQ(Shown(), "A");
}

using PopupsTest = InterfaceTest;

TEST_F(PopupsTest, AreInitialisedOnceDepthFirstAndOpenByName) {
  const Object& popups = Spawn(
      "{Popup_UIs: , children: {A: {active: false, children: {Inner: {}}}, B: {active: false}}}");
  for (const char* name : {"A", "Inner", "B"}) popups.Find(name)->Add<Part<1>>();
  popups.Find("A")->Add<Part<2>>();
  Step(2);
  // Just the first part on each object is initialised, which is why A2 is missing. Inactive
  // objects are included.
  EXPECT_THAT(TakeCalls(), ElementsAre("init A1", "init Inner1", "init B1"));
  // Inner lies inside A and is not a popup of its own, so it can't be opened by name.
  EXPECT_EQ(Popup_UIs::OpenPopup<Part<1>>("Inner"), nullptr);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
  // The template argument picks which component of the popup is returned.
  EXPECT_EQ(Popup_UIs::OpenPopup<Part<2>>("A"), popups.Find("A")->Get<Part<2>>());
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("A") && !Popup_UIs::IsPopupOpening("B"));
}

using TabsTest = InterfaceTest;

TEST_F(TabsTest, ShowOnePageOrNone) {
  const Object& tabs = Add(R"(
TabsManager: {buttonTabs: [TabA, TabB], tabs: [A, B], tabCurrent: 1}
children:
  TabA:
    Rect: {size: 100}
    Image:
    Button: {onClick: TabsManager.SetTab 0}
    ButtonTab_ChangeColor: {normalColor: "000000", selectedColor: ff0000}
  TabB: {Image: , ButtonTab_ChangeSprite: {normalSprite: ui/tab_off, selectedSprite: ui/tab_on}}
  A: {}
  B: {}
)");
  // Begins with tab 1, as set in tabCurrent, before anything is pressed. Then a tap on TabA
  // selects 0, and 5 matches no tab, so both pages hide and both buttons take their normal look.
  for (const int tab : {1, 0, 5}) {
    if (tab == 0) Tap({0, 0});
    if (tab == 5) tabs.Get<TabsManager>()->SetTab(tab);
    EXPECT_EQ(tabs.Find("A")->IsActive(), tab == 0);
    EXPECT_EQ(tabs.Find("B")->IsActive(), tab == 1);
    EXPECT_EQ(tabs.Find("TabA")->Get<Image>()->look.color, tab == 0 ? kRed : kBlack);
    EXPECT_EQ(tabs.Find("TabB")->Get<Image>()->sprite->name, tab == 1 ? "ui/tab_on" : "ui/tab_off");
  }
}

}  // namespace
}  // namespace tg
