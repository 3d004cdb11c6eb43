/*
 * Sells or upgrades the tower on a placement through a ring of buttons that share one purchase
 * routine. The table passes the placement to its buttons on opening, and each redraws itself from
 * the tower standing there. Changes of gold or of the tower make them redraw again. Plain levels
 * come first, up to kTopLevel; after that the two branch buttons take over.
 */
#include "screens/tower_menus/tower_upgrader_table.h"

#include "battle/placement/tower_placement.h"
#include "combatants/towers/tower_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/custom_image.h"
#include "platform/ui/text.h"
#include "screens/tower_menus/level_node.h"

namespace tg {

void TowerUpgraderElement::Describe(Fields& fields) {
  TowerHandleElement::Describe(fields);
  fields.Required("priceText", priceText);
}

void TowerUpgraderElement::OnCreate() {
  for (const EventID id : {EventID::GoldChanged, EventID::TowerUpgraderChanged}) {
    // Repeats Setup with the placement already held, which does nothing before the first opening
    // or once the tower has gone.
    EventDispatcher::AddEvent(id, this, [this] { Setup(towerPlacement); });
  }
}

void TowerUpgraderElement::Setup(TowerPlacement* placement) {
  towerPlacement = placement;
  if (Tower()) Refresh(*Tower());
}

Tower_Data* TowerUpgraderElement::Tower() const {
  return towerPlacement ? towerPlacement->data.Get() : nullptr;
}

// The callers check that a tower stands here and that the level exists. A refusal changes nothing
// and leaves the ring open, since these upgrade buttons have no EndAction of their own.
void TowerUpgraderElement::Buy(int level, int branch, int levelBranch) {
  // Taken first, since a turret leaves its placement when it becomes a robot.
  const TowerDatabase& record = *Tower()->database;
  const int price = record.GetData(level, branch, levelBranch)->price;
  if (!CanPay(price)) {
    AudioManager::PlaySoundStatic("denied");
    return;
  }
  Pay(price);
  Tower()->UptoLevel(level, branch, levelBranch);
  record.Unlock(level, branch);
  AudioManager::PlaySoundStatic("tower_upgrade_complete");
  PoolingManager::GetObjectPooled(ObjectStorage::GetObject("TowerUpgrade"),
                                  towerPlacement->Center());
  // Closes the ring only after the purchase is complete; a locked ring ignores this and stays.
  TowerUpgraderTable::Instance()->Setup(nullptr);
}

void SellTowerButton::Action() {
  // Paying a negative price adds gold: a cost of 70 becomes AddGold(70). The cost is read while
  // the tower still stands.
  Pay(-towerPlacement->Cost());
  towerPlacement->Clean();
  AudioManager::PlaySoundStatic("collect_coin");
}

void SellTowerButton::EndAction() { TowerUpgraderTable::Instance()->Free(); }

void SellTowerButton::Refresh(const Tower_Data&) {
  ShowPrice(*priceText, towerPlacement->Cost(), true);
}

void UpgradeTowerButton::Describe(Fields& fields) {
  TowerUpgraderElement::Describe(fields);
  fields.Required("icon", icon);
  fields.Required("levelDisplay", levelDisplay);
}

void UpgradeTowerButton::Action() {
  // Branch and branch level stay 0 for plain levels, so a tower at level 1 asks for (2, 0, 0).
  if (Tower() && Tower()->Level < Tower_Data::kTopLevel) Buy(Tower()->Level + 1, 0, 0);
}

int UpgradeTowerButton::PriceUpgrade() const {
  if (!Tower() || Tower()->Level >= Tower_Data::kTopLevel) return 0;
  return Tower()->database->GetData(Tower()->Level + 1, 0, 0)->price;
}

void UpgradeTowerButton::Refresh(const Tower_Data& tower) {
  // The table calls Setup on its buttons directly, so one hidden here comes back when the ring
  // opens over a tower below the top level.
  Owner().SetActive(tower.Level < Tower_Data::kTopLevel);
  levelDisplay->SetLevel(tower.Level);
  ShowPrice(*priceText, PriceUpgrade(), CanPay(PriceUpgrade()));
  icon->SetSprite(tower.database->texture.icon);
}

void UpgradeTowerBranchButton::Describe(Fields& fields) {
  TowerUpgraderElement::Describe(fields);
  fields.Required("icon", icon);
  fields.Required("levelDisplay", levelDisplay);
  fields.Required("priceObj", priceObj);
  fields.Required("images", images);
  fields.Required("branch", branch);
}

void UpgradeTowerBranchButton::Action() {
  // The branch level counts on from the present one: a tower at branch level 1 asks for 2.
  if (Tower() && activate) Buy(Tower_Data::kBranched, branch, Tower()->LevelBranch + 1);
}

int UpgradeTowerBranchButton::PriceUpgrade() const {
  if (!Tower() || Tower()->LevelBranch >= Tower_Data::kTopLevel) return 0;
  return Tower()->database->GetData(Tower_Data::kBranched, branch, Tower()->LevelBranch + 1)->price;
}

void UpgradeTowerBranchButton::Refresh(const Tower_Data& tower) {
  // At exactly kTopLevel no branch has been taken, so both buttons are on offer. Beyond it only
  // the tower's own branch is: with Branch 1, button 2 goes dark and loses its price and pips.
  const bool offered = tower.Level == Tower_Data::kTopLevel || tower.Branch == branch;
  const bool atTop = tower.LevelBranch >= Tower_Data::kTopLevel;
  Owner().SetActive(tower.Level >= Tower_Data::kTopLevel);
  Active(offered);
  // Kept apart from the look: a finished branch stays in colour, yet can no longer be highlighted
  // or bought.
  activate = offered && !atTop;
  ShowPrice(*priceText, PriceUpgrade(), CanPay(PriceUpgrade()));
  // Must follow ShowPrice, which has just written the price of 0 that PriceUpgrade gives at the
  // top.
  if (atTop) priceText->SetText(ToLanguage("max"));
  levelDisplay->SetLevel(tower.LevelBranch);
  icon->SetSprite(branch == 1 ? tower.database->texture.iconBranch1
                              : tower.database->texture.iconBranch2);
}

void UpgradeTowerBranchButton::Active(bool value) {
  for (CustomImage* image : images) {
    image->UseContrast(!value);
    image->SetColor(value ? kWhite : kBlack);
  }
  priceObj->SetActive(value);
  levelDisplay->Owner().SetActive(value);
}

void TowerUpgraderTable::Describe(Fields& fields) {
  fields.Required("sellButton", sellButton);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("upgradeBranchButtons", upgradeBranchButtons);
}

void TowerUpgraderTable::OnCreate() {
  InstanceOf<TowerUpgraderTable>() = this;
  TowerHandleTable::OnCreate();
}

void TowerUpgraderTable::OnFrame() {
  // A boss may have smashed the tower.
  if (!Target()->data) return Free();
  TowerHandleTable::OnFrame();
}

void TowerUpgraderTable::Setup(TowerPlacement* placement) {
  TowerHandleTable::Setup(placement);
  // A locked ring keeps its old target, so its buttons must keep their old placement as well.
  if (locked || !placement) return;
  sellButton->Setup(placement);
  upgradeButton->Setup(placement);
  for (UpgradeTowerBranchButton* button : upgradeBranchButtons) button->Setup(placement);
}

}  // namespace tg
