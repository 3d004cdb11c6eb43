/*
 * Links three equipment events to one listener: each event brings a piece's code, which is looked
 * up in the save, and a code that is not found there is dropped without a call.
 */
#include "screens/equipment/piece_changes.h"

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"

namespace tg {

void WatchPieces(const Tracked* owner, const std::function<void(const Equipment&)>& listener) {
  for (const EventID event : {EventID::EquipmentEquippedChanged, EventID::EquipmentLevelChanged,
                              EventID::EquipmentRankChanged}) {
    EventDispatcher::AddEvent<int>(event, owner, [listener](int code) {
      const EquipmentsByCode saved = GameDatas::Equipments();
      if (const auto found = saved.find(code); found != saved.end()) listener(found->second);
    });
  }
}

}  // namespace tg
