/*
 * Opens the build or the upgrade menu for a tapped spot, and seats, starts, previews and removes
 * its tower. `data` tells the two states apart: Build fills it and Clean empties it, while Try
 * leaves it alone, so a previewed tower has no sale price and opens no upgrades. Build and Try
 * share Seat, which puts the tower at level 1.
 */
#include "battle/placement/tower_placement.h"

#include "combatants/towers/tower_controller.h"
#include "combatants/towers/tower_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/resources_data.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/loading_manager.h"
#include "screens/tower_menus/tower_builder_table.h"
#include "screens/tower_menus/tower_upgrader_table.h"

namespace tg {
namespace {

constexpr int kRefundPercent = 70;

}  // namespace

void TowerPlacement::Describe(Fields& fields) {
  fields.Required("selection", selection);
  fields.Required("builder", builder);
  fields.Required("towerParent", towerParent);
  fields.Optional("towersDisabled", towersDisabled);
}

void TowerPlacement::OnPointerClick(const PointerEvent& event) {
  // A drag that ends on the spot is not a tap, and opens nothing.
  if (event.dragging) return;
  if (data) {
    TowerUpgraderTable::Instance()->Setup(this);
  } else {
    TowerBuilderTable::Instance()->Setup(this);
  }
  AudioManager::PlaySoundStatic("shovel");
}

void TowerPlacement::Build(Object& tower) {
  // Seating comes before Init, so the tower already has its parent, placement and level when it
  // starts.
  data = &Seat(tower);
  tower.Require<ObjectManager>()->Init();
  ShowBuilder(false);
  AudioManager::PlaySoundStatic("build_complete");
  PoolingManager::GetObjectPooled(ObjectStorage::GetObject("TowerBuilded"), Position());
}

void TowerPlacement::Clean() {
  // `data` is emptied first, so whatever DestroyObject sets off finds the spot vacant, and a
  // second call returns at once.
  const Tower_Data* tower = std::exchange(data, nullptr);
  if (!tower) return;
  ShowBuilder(true);
  tower->Require<ObjectManager>()->DestroyObject();
  tower->Owner().SetParent(nullptr);
}

void TowerPlacement::Try(Object* tower) {
  if (towerTryCurrent) towerTryCurrent->SetActive(false);
  towerTryCurrent = tower;
  if (tower) Seat(*tower);
}

// Multiplying before the integer division loses only the final fraction: a cost of 125 gives 8750
// / 100 = 87. A vacant spot gives 0.
int TowerPlacement::Cost() const { return data ? data->Cost() * kRefundPercent / 100 : 0; }

void TowerPlacement::ShowRange(bool value) {
  if (data) data->Require<Tower_Controller>()->ShowRange(value);
}

Tower_Data& TowerPlacement::Seat(Object& tower) {
  tower.SetParent(towerParent);
  tower.SetLocalPosition(Vec3(0));
  Tower_Data& seated = *tower.Require<Tower_Data>();
  seated.towerPlacement = this;
  seated.SetLevel(1, 0, 0);
  return seated;
}

void TowerPlacementBuilder::Describe(Fields& fields) {
  fields.Required("towerID", towerID);
  fields.Optional("level", level);
  fields.Optional("branch", branch);
  fields.Optional("levelBranch", levelBranch);
}

void TowerPlacementBuilder::OnStart() {
  // In any scene but Play the spot stays empty.
  if (LoadingManager::SceneCurrent() != SceneName::Play) return;
  TowerPlacement& placement = *Require<TowerPlacement>();
  placement.Build(ResourcesData::Instance().GetTowerDatabase(towerID).GetTowerTemplate());
  // Build has just set level 1, so the configured level and branch can only be applied after it.
  placement.data->SetLevel(level, branch, levelBranch);
}

}  // namespace tg
