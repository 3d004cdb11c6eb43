/*
 * Builds the encyclopedia's tower tab and keeps one tile selected. WikiTower::Setup gives each
 * tower of the current world a WikiTowerGroup, which hands its tiles their level and branch. The
 * Select action of an unlocked tile goes up to the WikiTower, which moves the highlight and
 * refills the WikiTowerInformation page. Tiles hold a pointer to their TowerDatabase, which must
 * outlive them. Groups gather their tiles in OnCreate, which has to run before Setup.
 */
#include "screens/wiki/wiki_tower.h"

#include "combatants/towers/tower_controller.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/game_layout.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

void ShowLook(const TemplatePreview& ren, int level, int branch) {
  ren.LiveCopy()->Require<TowerPreview>()->Setup(level, branch);
}

}  // namespace

void WikiTowerElement::Describe(Fields& fields) {
  WikiElement::Describe(fields);
  fields.Action("Select", this, &WikiTowerElement::Select);
}

void WikiTowerElement::Setup(const TowerDatabase& tower, int towerLevel, int towerBranch) {
  database = &tower;
  level = towerLevel;
  branch = towerBranch;
  // IsUnlocked reads the three fields above, so they are set first.
  Show(tower.preview, IsUnlocked());
  if (IsUnlocked()) ShowLook(*ren, level, branch);
}

void WikiTowerElement::Select() {
  if (!IsUnlocked()) return GameLayout::Instance()->PopRefusal(ToLanguage("notice_unlock_tower"));
  Owner().RequireInParents<WikiTower>()->SelectElement(*this);
}

bool WikiTowerElement::IsUnlocked() const { return database->IsUnlocked(level, branch); }

void WikiTowerGroup::OnCreate() {
  for (auto* tile : Owner().AllInChildren<WikiTowerElement>()) elements.emplace_back(tile);
}

// Tiles are filled by position. With three levels, levels 1 to 3 take elements 0 to 2, and
// branches 1 and 2 take 3 + 1 - 1 = 3 and 3 + 2 - 1 = 4. at() throws when the row has fewer tiles.
void WikiTowerGroup::Setup(const TowerDatabase& tower) {
  for (int level = 1; level <= TowerDatabase::kLevels; ++level) {
    elements.at(level - 1)->Setup(tower, level, 0);
  }
  for (const int branch : {1, 2}) {
    elements.at(TowerDatabase::kLevels + branch - 1)
        ->Setup(tower, TowerDatabase::kBranchLevel, branch);
  }
}

WikiTowerElement* WikiTowerGroup::FirstUnlocked() const {
  for (WikiTowerElement* tile : elements) {
    if (tile->IsUnlocked()) return tile;
  }
  return nullptr;
}

void WikiTowerInformation::Describe(Fields& fields) {
  fields.Required("ren", ren);
  fields.Required("nameText", nameText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("priceText", priceText);
  fields.Required("damageText", damageText);
  fields.Required("attackSpeedText", attackSpeedText);
  fields.Required("rangeText", rangeText);
}

void WikiTowerInformation::Setup(const TowerDatabase& tower, int level, int branch) {
  const TowerData& data = *tower.GetData(level, branch, 1);
  ren->SetTemplate(tower.preview);
  // Comes after SetTemplate, so that the level and branch go to this tower's live copy.
  ShowLook(*ren, level, branch);
  nameText->SetText(tower.towerName);
  descriptionText->SetText(tower.GetDescribe(level, branch, 1));
  priceText->SetText(fmt::format("{}", data.price));
  damageText->SetText(fmt::format("{}", data.damage));
  attackSpeedText->SetText(fmt::format("{:.2f}", data.timeAttack > 0 ? 1 / data.timeAttack : 0));
  rangeText->SetText(fmt::format("{:.2f}", data.range));
}

void WikiTower::Describe(Fields& fields) {
  fields.Required("information", information);
  fields.Required("noticeUnlockedObj", noticeUnlockedObj);
}

void WikiTower::Setup() {
  std::vector<WikiTowerGroup*> groups;
  Owner().ForEachInActiveChildren<WikiTowerGroup>([&](auto& group) { groups.push_back(&group); });
  auto next = groups.begin();
  for (const TowerDatabase* tower : ResourcesData::Instance().TowerDatabases()) {
    if (tower->world != GameDatas::WorldCurrent()) continue;
    // Rows are handed out in order, and running out of them is a failure rather than a tower
    // quietly left out.
    if (next == groups.end()) Fail("{} has too few rows for its towers", Owner().Path());
    WikiTowerGroup& group = **next++;
    group.Setup(*tower);
    // Keeps the first unlocked tile met, so a later tower can't replace it.
    if (!current) current = group.FirstUnlocked();
  }
  for (; next != groups.end(); ++next) (*next)->Owner().SetActive(false);

  information->Owner().SetActive(current != nullptr);
  noticeUnlockedObj->SetActive(!current);
  if (current) SelectElement(*current);
}

void WikiTower::SelectElement(WikiTowerElement& tile) {
  // When Setup calls this, current is already the tile, which is cleared and then set again.
  // Clearing therefore has to come before setting.
  if (current) current->Selection(false);
  current = &tile;
  tile.Selection(true);
  information->Setup(tile.Database(), tile.Level(), tile.Branch());
}

}  // namespace tg
