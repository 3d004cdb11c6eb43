/*
 * Draws one page for each world in a paged board and lets the player switch worlds. A page asks
 * the saved progress whether its world is open, then shows either star totals or the conditions
 * still to be met. Selecting another open world saves the choice and reloads, and the stage map
 * reads that choice as it is created. The reward notice climbs from the pages to the board, which
 * lights up if one page does.
 */
#include "screens/menu/board_world_map.h"

#include <algorithm>

#include "foundation/data/progress_limits.h"
#include "foundation/data/resources_data.h"
#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/ui/text_icon.h"
#include "foundation/util/extensions.h"
#include "platform/ui/paged_view.h"
#include "platform/ui/text.h"
#include "screens/menu/stage_map.h"
#include "screens/menu/world_rewards.h"

namespace tg {
namespace {

// The comparison is strict: a current stage of 20 in the previous world keeps the next one closed,
// and 21 meets the condition.
constexpr int kStagesToOpenNextWorld = 20;
constexpr Color kClosedTint = Color::FromRgb(0x505050);

std::string StarLine(GameLevel gameLevel, int earned, int outOf) {
  return fmt::format("{} {}/{}\n", TextIcon::Star(gameLevel), earned, outOf);
}

}  // namespace

void WorldAnimate::Describe(Fields& fields) {
  fields.Required("stateAppear", stateAppear);
  fields.Required("stateIdle", stateIdle);
}

void WorldMapElement::Describe(Fields& fields) {
  fields.Required("activeObj", activeObj);
  fields.Required("deactiveObj", deactiveObj);
  fields.Required("noticeText", noticeText);
  fields.Required("starCurrentText", starCurrentText);
  fields.Required("titleTexts", titleTexts);
  fields.Required("popupReward", popupReward);
  fields.Required("animate", animate);
  fields.Required("world", world);
  fields.Optional("stars", stars);
  fields.Action("Select", this, &WorldMapElement::Select);
  fields.Action("ShowRewards", this, &WorldMapElement::ShowRewards);
}

// Replays the picture's entrance when this page comes to the centre. Pages are matched by sibling
// index, so their order under the parent has to be the panel order.
void WorldMapElement::OnCreate() {
  Owner().RequireInParents<PagedView>()->onPanelCentered.Add(this, [this](int panel) {
    if (panel == Owner().SiblingIndex()) animate->Action();
  });
}

void WorldMapElement::Setup() {
  const bool open = IsOpen();
  animate->SetColor(open ? kWhite : kClosedTint);
  activeObj->SetActive(open);
  deactiveObj->SetActive(!open);
  if (open) {
    starCurrentText->SetText(StarTotals());
  } else {
    noticeText->SetText(UnlockNotice());
  }
  const std::string name = ToLanguage(fmt::format("name_world_{}", world));
  for (Text* title : titleTexts) title->SetText(fmt::format("{}. {}", world, name));
}

void WorldMapElement::Select() {
  // Choosing the current world needs no reload, so it just closes the board, before the other
  // checks.
  if (world == GameDatas::WorldCurrent()) return Board_UIs::Instance()->CloseBoard("BoardWorldMap");
  if (!IsOpen()) return;
  if (ResourcesData::Instance().StageCount(world) == 0) {
    return GameLayout::Instance()->PopRefusal(ToLanguage("coming_soon"));
  }
  // Saved before the reload, because World::OnCreate compares itself with this value to decide
  // which map stays active.
  GameDatas::SetWorldCurrent(world);
  World::WarmPictures(world);
  LoadingManager::Reload();
}

void WorldMapElement::ShowRewards() {
  popupReward->Owner().SetActive(true);
  popupReward->Setup(world);
}

bool WorldMapElement::NoticeActivate() const {
  return std::ranges::any_of(
      ResourcesData::Instance().GetWorldRewardDatas(world),
      [](const WorldRewardData* reward) { return reward->Claimable() && !reward->Collected(); });
}

// Needs both the progress in the previous world and every star total. With an empty star list
// all_of is true, so progress alone decides.
bool WorldMapElement::IsOpen() const {
  return GameDatas::GetStageCurrent(world - 1) > kStagesToOpenNextWorld &&
         std::ranges::all_of(stars, [](const WorldRewardData::Star& needed) {
           return GameDatas::GetStarsTotalAllWorld(needed.gameLevel) >= needed.stars;
         });
}

std::string WorldMapElement::StarTotals() const {
  // The maximum for a single level, so it is repeated on each level's line. Both numbers on a line
  // cover this world only, whereas UnlockNotice counts over all worlds.
  const int most = kMostStars * ResourcesData::Instance().StageCount(world);
  std::string lines = "\n";
  for (const GameLevel gameLevel : kGameLevels) {
    lines += StarLine(gameLevel, GameDatas::GetStarsTotal(world, gameLevel), most);
  }
  return lines;
}

std::string WorldMapElement::UnlockNotice() const {
  std::string lines = "\n";
  for (const auto& [gameLevel, needed] : stars) {
    lines += StarLine(gameLevel, GameDatas::GetStarsTotalAllWorld(gameLevel), needed);
  }
  // The notice names the world to be played first: the page of world 3 shows a 2.
  return Format(ToLanguage("notice_unlock_world"),
                Extensions::ToSize(Extensions::ToColor(world - 1, "ffeb04"), 150), lines);
}

void BoardWorldMap::OnBegin() {
  // Worlds count from 1 and panels from 0, so world 3 starts on panel 2.
  Owner().RequireInChildren<PagedView>()->SetStartingPanel(GameDatas::WorldCurrent() - 1);
}

bool BoardWorldMap::NoticeActivate() const {
  return std::ranges::any_of(Owner().AllInChildren<WorldMapElement>(),
                             &WorldMapElement::NoticeActivate);
}

}  // namespace tg
