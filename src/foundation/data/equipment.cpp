/*
 * Writes changes of a piece through to the save and derives its stats from its kind. The setters
 * all go through Change(), which updates the saved piece with the same code, then this copy, and
 * then posts the event.
 */
#include "foundation/data/equipment.h"

#include "foundation/data/equipment_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"

namespace tg {
namespace {

constexpr double kGrowthPerLevel = 0.05;

template <class T>
void Change(Equipment& piece, T Equipment::*field, T value, EventID event) {
  // Setting the same value again neither saves nor posts.
  if (piece.*field == value) return;
  EquipmentsByCode saved = GameDatas::Equipments();
  // A piece whose code is not in the save gains no entry there, but still changes here and posts
  // its event.
  if (const auto found = saved.find(piece.code); found != saved.end()) found->second.*field = value;
  GameDatas::SetEquipments(saved);
  piece.*field = value;
  EventDispatcher::PostEvent(event, piece.code);
}

}  // namespace

const EquipmentDatabase& Equipment::Database() const {
  return ResourcesData::Instance().GetEquipmentDatabase(equipmentType);
}

void Equipment::SetLevel(int value) {
  Change(*this, &Equipment::level, value, EventID::EquipmentLevelChanged);
}

void Equipment::SetRank(int value) {
  Change(*this, &Equipment::rank, value, EventID::EquipmentRankChanged);
}

void Equipment::SetEquipped(HeroID hero) {
  Change(*this, &Equipment::heroID, hero, EventID::EquipmentEquippedChanged);
}

EquipmentData Equipment::GetData() const { return GetData(level); }

EquipmentData Equipment::GetData(int atLevel) const {
  // A copy, so that the trimming and scaling below leave the kind's shared record alone.
  EquipmentData data = Database().data;
  for (const EquipmentData::Stat& stat : EquipmentData::Stats()) {
    std::erase_if(data.*stat.list, [this](const auto& step) { return step.rank > rank; });
  }
  for (EquipmentData::Properties* list : {&data.health, &data.damage}) {
    // Level 1 changes nothing; at level 11 the factor is 1 + 0.05 * 10 = 1.5, so 40 becomes 60.
    for (EquipmentData::Property& step : *list) step.value *= 1 + kGrowthPerLevel * (atLevel - 1);
  }
  return data;
}

}  // namespace tg
