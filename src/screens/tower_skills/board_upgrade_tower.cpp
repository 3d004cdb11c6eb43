/*
 * Lists the current world's towers with their rank skills and tells which towers the player's
 * stars could improve. On starting, the board makes one group per tower, gathers the skill tiles
 * from all groups and selects the first. A tapped tile reports to the board, which moves the
 * selection and hands the tile to the info card. Groups redraw themselves when their tower's rank
 * changes. The notice check reads only the records and saved data, so it does not depend on the
 * tiles.
 */
#include "screens/tower_skills/board_upgrade_tower.h"

#include <algorithm>

#include "foundation/data/progress_limits.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/custom_image.h"
#include "platform/scene/template.h"
#include "screens/tower_skills/upgrade_tower_info.h"

namespace tg {
namespace {

constexpr Color kClosedTint = Color::FromRgb(0x0c1554);

}  // namespace

void UpgradeTowerElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Optional("selection", selection);
  fields.Action("Select", this, &UpgradeTowerElement::Select);
}

// Has to run before Setup, which tints only the images gathered here.
void UpgradeTowerElement::OnCreate() {
  for (CustomImage* image : Owner().AllInChildren<CustomImage>()) images.emplace_back(image);
}

void UpgradeTowerElement::Setup(const TowerDatabase& tower, int skill) {
  database = &tower;
  rank = skill;
  const bool opened = tower.IsSkillUnlocked(skill);
  for (CustomImage* image : images) {
    image->UseContrast(!opened);
    image->SetColor(opened ? kWhite : kClosedTint);
  }
  SetupImage(tower, skill);
}

// Skills count from 1 and icons from 0, so skill 1 takes icon 0. The info card calls this alone
// for its preview, which therefore gets the picture without the tint.
void UpgradeTowerElement::SetupImage(const TowerDatabase& tower, int skill) {
  icon->SetSprite(tower.texture.iconSkills.at(skill - 1));
  icon->SetNativeSize();
}

void UpgradeTowerElement::Select() {
  Owner().RequireInParents<BoardUpgradeTower>()->SelectElement(*this);
}

void UpgradeTowerGroup::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("progress", progress);
}

void UpgradeTowerGroup::OnCreate() {
  for (auto* element : Owner().AllInChildren<UpgradeTowerElement>()) elements.emplace_back(element);
}

void UpgradeTowerGroup::OnStart() {
  EventDispatcher::AddEvent<TowerID>(EventID::TowerRankChanged, this, [this](TowerID id) {
    // The board calls Setup as soon as it has made the group, so the record is set before this
    // handler can need it.
    if (id == database->towerID) Setup(*database);
  });
}

void UpgradeTowerGroup::Setup(const TowerDatabase& tower) {
  database = &tower;
  int skill = 0;
  // Tiles are numbered in the order they were found, starting at 1.
  for (UpgradeTowerElement* element : elements) element->Setup(tower, ++skill);
  icon->SetSprite(tower.texture.icon);
  // The cast keeps the fraction: with a top rank of 4, rank 1 fills 0.25 of the bar.
  progress->fill = static_cast<float>(tower.Rank()) / kTowerRankMax;
}

void BoardUpgradeTower::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("parent", parent);
  fields.Required("info", info);
}

void BoardUpgradeTower::Setup() {
  for (const TowerDatabase* tower : ResourcesData::Instance().TowerDatabases()) {
    if (tower->world != GameDatas::WorldCurrent()) continue;
    Object& group = source->Instantiate(parent);
    group.SetName(NameOf(tower->towerID));
    group.Require<UpgradeTowerGroup>()->Setup(*tower);
  }
  // Gathered once all groups exist, so the list runs across towers and its front is the first
  // tower's first skill.
  parent->ForEachInActiveChildren<UpgradeTowerElement>(
      [this](UpgradeTowerElement& element) { elements.emplace_back(&element); });
  if (!elements.empty()) SelectElement(*elements.front());
}

void BoardUpgradeTower::SelectElement(UpgradeTowerElement& element) {
  // The old tile is cleared before the new one is marked, so tapping the selected tile again
  // leaves it selected.
  if (current) current->Selection(false);
  current = &element;
  element.Selection(true);
  info->Setup(element);
}

UpgradeTowerElement* BoardUpgradeTower::GetElement(TowerID towerID, int rank) const {
  for (UpgradeTowerElement* element : elements) {
    if (element->Database().towerID == towerID && element->Rank() == rank) return element;
  }
  return nullptr;
}

bool BoardUpgradeTower::CanUpgradeSkillTower(const TowerDatabase& tower) {
  // The top rank is ruled out before the price lookup, as there is no next skill to price.
  if (tower.world != GameDatas::WorldCurrent() || tower.Rank() >= kTowerRankMax) return false;
  const auto price = tower.GetPriceUnlockSkill(tower.Rank() + 1);
  // Stars are counted per game level, and the price names which count must cover it. A price of 3
  // is met by 3 or more there.
  return GameDatas::GetStars(price.gameLevel) >= price.stars;
}

bool BoardUpgradeTower::NoticeActivate() const {
  return std::ranges::any_of(
      ResourcesData::Instance().TowerDatabases(),
      [](const TowerDatabase* tower) { return CanUpgradeSkillTower(*tower); });
}

}  // namespace tg
