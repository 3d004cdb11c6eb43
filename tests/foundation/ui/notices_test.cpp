/*
 * Puts the shared screen parts through their paces: toasts, the confirm popup, purchases, reward
 * lists, the busy overlay and the small widgets that follow saved data. NoticesTest builds a
 * screen with boards, popups and notices, and reaches it through GameLayout. WidgetsTest spawns
 * single widgets and changes the save or posts events to see them update. Sounds are recorded too,
 * since a refusal is told from a notice by its sound.
 */
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_purchaser.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/count_down.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/notice_node.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/template_preview.h"
#include "foundation/ui/text_icon.h"
#include "platform/base/per_run.h"
#include "platform/base/temp_folder.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/text.h"
#include "support/full_disk.h"
#include "support/interface_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

using testing::ElementsAre;

class NoticesTest : public InterfaceTest {
 protected:
  // The board Gift points to Goal as its hint, and the confirm popup is there for every question
  // that the layout or a purchase asks.
  Object& screen = Add(R"(
Rect: {stretch: both}
children:
  Goal: {position: [400, -300]}
  Boards: {Board_UIs: , children: {Gift: {active: false, BoardHint: {posHint: Goal}}}}
  Popups: {Rect: {stretch: both}, Popup_UIs: , children: {PopupConfirm: {extends: ui/confirm}}}
  Notices: {extends: ui/notices}
)");
  // Declared after screen, because members are initialised in order and the layout is looked up
  // once the screen has been added.
  GameLayout& layout = *GameLayout::Instance();
};

TEST_F(NoticesTest, ToastsHideThemselvesWhileTheGameIsPausedAndAreReused) {
  // Game time stands still, so the toasts have to time themselves by something else.
  Clock::SetScale(0);
  const Object& toasts = *screen.Find("Toasts");
  layout.PopNotice("one");
  layout.PopNotice("two");
  Wait(5);
  layout.PopNotice("three");
  // Still two: the third notice took over the first toast, which had hidden itself in the
  // meantime.
  ASSERT_EQ(toasts.Children().size(), 2);
  EXPECT_EQ(toasts.Children()[0]->InChildren<Text>()->GetText(), "three");
  EXPECT_FALSE(toasts.Children()[1]->IsActive());
}

TEST_F(NoticesTest, ARefusalSoundsUnlikeANotice) {
  SoundLog sounds;
  layout.PopNotice("Saved");
  EXPECT_THAT(sounds.Take(), ElementsAre("notice"));
  layout.PopRefusal("Locked");
  EXPECT_THAT(sounds.Take(), ElementsAre("denied"));
}

TEST_F(NoticesTest, APlayerIsToldOnceWhenProgressCanNoLongerBeSaved) {
  const TempFolder folder;
  PerRun<Preferences>().Open(folder.Path());
  SoundLog sounds;
  {
    // The disk is full until the end of this block. Closing it lets a later attempt to save
    // succeed.
    const FullDisk full;
    GameDatas::SetGem(5);
    Wait(1);
    EXPECT_TRUE(PerRun<Preferences>().IsFailing());
  }
  // One refusal for the whole second, however often saving was tried.
  EXPECT_THAT(sounds.Take(), ElementsAre("denied"));
  EXPECT_EQ(screen.Find("Toasts")->InChildren<Text>()->GetText(),
            "Progress can’t be saved. Is the disk full?");
  Wait(1);
  EXPECT_FALSE(PerRun<Preferences>().IsFailing());
  // Recovery goes to the log but is not announced to the player.
  EXPECT_THAT(sounds.Take(), testing::IsEmpty());
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf({testing::HasSubstr("could not be saved"),
                                                testing::HasSubstr("saved again")}));
}

TEST_F(NoticesTest, AgreeingMayAskAgainAndCancellingRunsNothing) {
  bool ran = false;
  // The action opens the same popup that is just being answered. The popup must therefore close
  // before the action runs, or the second question would vanish with the first.
  layout.PopConfirm("Sure?", [&] { layout.PopConfirm("Really?", [&] { ran = true; }); });
  Wait(1);
  Tap(Middle(*screen.Find("Agree")));
  Wait(1);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("PopupConfirm"));
  EXPECT_EQ(screen.Find("Question")->Get<Text>()->GetText(), "Really?");
  Tap(Middle(*screen.Find("Cancel")));
  // ran is set only by agreeing to the second question, which was cancelled.
  EXPECT_FALSE(ran || Popup_UIs::IsPopupOpening());
}

TEST_F(NoticesTest, APurchaseIsPaidInFullOrOffersTheShop) {
  int bought = 0;
  SoundLog sounds;
  GameDatas::SetCrystal(50);
  // Exactly enough: all 50 are taken, the action runs and nothing is asked.
  GamePurchaser::UseCrystal(50, [&] { ++bought; });
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_FALSE(screen.Find("PopupConfirm")->IsActive());
  EXPECT_THAT(sounds.Take(), testing::Not(testing::Contains("denied")));

  GameDatas::SetGem(49);
  GamePurchaser::UseGem(50, [&] { ++bought; });
  // One gem short, so nothing is taken and the action doesn't run. The popup opens with the sound
  // of a refusal instead.
  EXPECT_EQ(GameDatas::Gem(), 49);
  EXPECT_TRUE(screen.Find("PopupConfirm")->IsActive());
  EXPECT_EQ(bought, 1);
  EXPECT_THAT(sounds.Take(), testing::Contains("denied"));
}

TEST_F(NoticesTest, AReusedRewardListShowsEachGiftWithItsOwnTemplateAndInOrder) {
  RewardList& list = *Add("{Rect: , RewardList: }").Require<RewardList>();
  list.Setup(std::vector<Gift>{{GiftID::crystal, 1}, {GiftID::gem, 2}, {GiftID::gem, 3}});
  // Fewer gifts in another order, so entries left from the first call must be rearranged, and the
  // one too many must no longer show.
  list.Setup(std::vector<Gift>{{GiftID::gem, 4}, {GiftID::crystal, 5}});
  std::vector<std::string> shown;
  list.Owner().ForEachInActiveChildren<GiftPreview>([&](GiftPreview& preview) {
    // Count and object name together show that a gift has the template of its own kind: gem 4 must
    // not sit in a crystal entry.
    shown.push_back(fmt::format("{} {}", preview.gift.count, preview.Owner().Name()));
  });
  EXPECT_THAT(shown, ElementsAre("4 gem", "5 crystal"));
}

TEST_F(NoticesTest, TheBusyOverlayBlocksTapsAndTheBackKey) {
  layout.PopConfirm("Sure?", nullptr);
  layout.ShowProcessing(true);
  Wait(1);
  // The overlay lies over the popup, so neither this tap nor the back key may close it.
  Tap(Middle(*screen.Find("Agree")));
  Hit(Key::back);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening());
  layout.ShowProcessing(false);
  Hit(Key::back);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
}

TEST_F(NoticesTest, AClosedBoardSendsASparkToItsHint) {
  Board_UIs::Instance()->OpenBoard("Gift");
  Board_UIs::Instance()->CloseBoard("Gift");
  Wait(1);
  // Goal lies at (400, -300) in the interface, which is (4, -3) in the scene at 100 units to one.
  EXPECT_THAT(screen.Find("Spark")->Position(), IsAt(4, -3));
}

using WidgetsTest = InterfaceTest;

// A source of notices that the test switches on through any.
struct News : Component, INotice {
  bool NoticeActivate() const override { return any; }

  bool any = false;
};

TEST_F(WidgetsTest, AHiddenRedDotShowsItselfAgain) {
  Object& target =
      Spawn("children: {Dot: {NoticeNode: {target: .., eventsCatcher: [QuestChanged]}}}");
  News& news = target.Add<News>();
  Step();
  EXPECT_FALSE(target.Find("Dot")->IsActive());
  // Changing the source alone tells the dot nothing; the event makes it ask again. The dot is
  // inactive by then, so it has to keep listening while hidden.
  news.any = true;
  EventDispatcher::PostEvent(EventID::QuestChanged);
  EXPECT_TRUE(target.Find("Dot")->IsActive());
}

TEST_F(WidgetsTest, CountersShowTheSavedNumberAndEveryChange) {
  GameDatas::SetGem(40);
  GameDatas::SetStarOfStage(1, GameLevel::hell, 3);
  GameDatas::SetStarsUsed(GameLevel::hell, 1);
  const Text& gems = *Add("{Text: , GemDisplay: {text: ., eventID: GemChanged}}").Get<Text>();
  const Text& stars =
      *Add("{Text: , StarDisplay: {text: ., eventID: None, gameLevel: hell}}").Get<Text>();
  EXPECT_EQ(gems.GetText(), "40");
  // Three stars earned less one used, out of three.
  EXPECT_EQ(stars.GetText(), "2/3");
  GameDatas::SetGem(15);
  EXPECT_EQ(gems.GetText(), "15");
}

TEST_F(WidgetsTest, ACountdownReplacesTheLastAndEndsOnANegativeTick) {
  CountDown& countDown = Spawn("{}").Add<CountDown>();
  std::vector<double> ticks;
  std::string ended;
  countDown.Action(std::chrono::seconds(1), nullptr, [&] { ended += "old"; });
  // Started before the first countdown ends, so the first one's ending must not run and "old" is
  // never added.
  countDown.Action(
      std::chrono::milliseconds(1500), [&](TimeSpan left) { ticks.push_back(left.TotalSeconds()); },
      [&] { ended += "new"; });
  Wait(3);
  // The first tick comes at once with the full 1.5 seconds, then one each second. The countdown
  // ends on the first tick below zero, not at zero itself.
  EXPECT_THAT(ticks, ElementsAre(1.5, 0.5, -0.5));
  EXPECT_EQ(ended, "new");
}

TEST_F(WidgetsTest, APreviewKeepsItsCopyUntilTheTemplateChanges) {
  TemplatePreview& preview = Spawn("layer: UI").Add<TemplatePreview>();
  preview.SetTemplate(&Template::Named("ui/panel"));
  const Handle<Object> copy = preview.LiveCopy();
  // The same template again must not rebuild the copy, or the handle taken above would no longer
  // lead to a live object.
  preview.SetTemplate(&Template::Named("ui/panel"));
  Step();
  // The copy takes the layer of the object it previews on.
  EXPECT_EQ(copy->GetLayer(), LayerNamed("UI"));
  preview.SetTemplate(nullptr);
  Step();
  EXPECT_TRUE(preview.Owner().Children().empty());
}

TEST_F(WidgetsTest, EveryTextIconHasItsPicture) {
  using namespace TextIcon;
  std::vector<std::string> tags;
  for (const std::string_view tag : {gold, gem, crystal, heroPoint, damage, health})
    tags.emplace_back(tag);
  // Each difficulty has a star of its own, so a new level also needs a picture.
  for (const GameLevel level : EnumValues<GameLevel>()) tags.push_back(Star(level));
  // A tag has to come out as exactly one piece.
  for (const std::string& tag : tags) EXPECT_EQ(ParseText(tag, true).size(), 1) << tag;
  EXPECT_EQ(ToPrice(100, gem), "<sprite name=gem> 100");
  EXPECT_EQ(EquipmentRank(4), "<color=#de59ff>A</color>");
  EXPECT_EQ(EquipmentRank(0), "<color=#ffd617>S</color>");
}

}  // namespace
}  // namespace tg
