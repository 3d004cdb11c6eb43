/*
 * Handles an obstacle that can be knocked down to free a place for a tower. OnCreate subscribes to
 * the damage component, and the knock-down then runs once through effects, the new placement, a
 * possible item and the gold. The chance of an item falls with the saved count of obstacles
 * destroyed.
 */
#include "battle/map/obstacle.h"

#include "battle/combat/indicative_target.h"
#include "battle/combat/object_data.h"
#include "battle/combat/object_take_damage.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/particle_tools.h"
#include "battle/items/item_drop.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/item_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr int kChanceLostEach = 10, kLeastChance = 20;
constexpr int kGoldPerCoin = 2;

}  // namespace

// The first obstacle has a chance of 100, the fourth 70, and from the ninth on it stays at 20.
int ObjectMap_Destroyed::ItemChance(int countKill) {
  return std::max(100 - kChanceLostEach * countKill, kLeastChance);
}

void ObjectMap_Destroyed::Describe(Fields& fields) {
  fields.Required("towerPlacementSource", towerPlacementSource);
  fields.Required("smokeSource", smokeSource);
  fields.Required("sound", sound);
}

void ObjectMap_Destroyed::OnCreate() {
  element = Owner().RequireInParents<DrawerElement>();
  Require<Object_TakeDamage>()->onKnockedDown.Add(this,
                                                  [this](Object&, Component*) { OnKnockedDown(); });
}

void ObjectMap_Destroyed::OnKnockedDown() {
  Require<ObjectManager>()->DestroyObject();
  PoolingManager::GetObjectPooled(*smokeSource, Extensions::Center(Owner()));
  AudioManager::PlaySoundStatic(sound);
  SpawnTowerPlacement();
  SpawnItems();
  PayGold();
  if (IndicativeTargetManager::Target() == &Owner()) IndicativeTargetManager::SetTarget(nullptr);
  element->Owner().SetActive(false);
  // Raised last, so SpawnItems has used the count without this obstacle.
  GameDatas::SetCountKillMapObject(GameDatas::CountKillMapObject() + 1);
}

void ObjectMap_Destroyed::SpawnTowerPlacement() const {
  // The placement goes under the element's parent, so it stays when the element is switched off.
  towerPlacementSource->Instantiate(element->Owner().Parent()).SetPosition(element->Position());
}

void ObjectMap_Destroyed::SpawnItems() const {
  if (!Extensions::Chance(ItemChance(GameDatas::CountKillMapObject()))) return;
  std::vector<const ItemDatabase*> counted;
  for (const ItemDatabase* item : ResourcesData::Instance().ItemDatabases()) {
    if (!item->free) counted.push_back(item);
  }
  // With nothing but free items there is nothing to pick from, so no drop is made.
  if (counted.empty()) return;
  const ItemDatabase* item = Extensions::RandomValue(counted);
  ItemDrop& drop = PoolingManager::Take<ItemDrop>(*item->itemDrop, element->Position());
  drop.database = item;
  drop.Init();
}

void ObjectMap_Destroyed::PayGold() const {
  const int price = Require<Object_Data>()->StatsAs<ObjectMapData>().price;
  GamePlay_Data::Instance()->AddGold(price);
  // The whole price is paid above; the burst gets half, rounded down: a price of 25 gives 12.
  GoldDrop::Burst(Position(), price / kGoldPerCoin);
}

}  // namespace tg
