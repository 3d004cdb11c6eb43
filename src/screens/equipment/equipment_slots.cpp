/*
 * Shows the pieces a hero wears and leads from a slot to the equipment tab. The manager deals the
 * worn pieces out to its slots and does so again when the equipment events fire; a slot also
 * follows changes to its own piece.
 */
#include "screens/equipment/equipment_slots.h"

#include "foundation/data/hero_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/tabs_manager.h"
#include "platform/assets/fields.h"
#include "screens/equipment/equipment_element.h"
#include "screens/equipment/piece_changes.h"
#include "screens/equipment/tab_equipments.h"

namespace tg {

constexpr int kEquipmentTab = 2;

void EquipmentSlotElement::Describe(Fields& fields) {
  fields.Required("tabEquipments", tabEquipments);
  fields.Required("tabsManager", tabsManager);
  fields.Required("element", element);
  fields.Action("Select", this, &EquipmentSlotElement::Select);
}

void EquipmentSlotElement::OnStart() {
  WatchPieces(this, [this](const Equipment& changed) {
    // Matched by code, as the tile holds a copy that would otherwise keep the old values.
    if (Piece() && Piece()->code == changed.code) Setup(&changed);
  });
}

void EquipmentSlotElement::Setup(const Equipment* piece) {
  if (piece) element->Setup(*piece);
  element->Owner().SetActive(piece != nullptr);
}

void EquipmentSlotElement::Select() {
  tabsManager->SetTab(kEquipmentTab);
  if (Piece()) tabEquipments->SelectSlot(*this);
}

const Equipment* EquipmentSlotElement::Piece() const {
  // A hidden tile still holds its last piece, so being active is what marks a slot as filled.
  return element->Owner().IsActive() ? &element->Piece() : nullptr;
}

void EquipmentSlotManager::OnStart() {
  for (const EventID event : {EventID::EquipmentsChanged, EventID::EquipmentEquippedChanged}) {
    EventDispatcher::AddEvent(event, this, [this] {
      // Events may come before a hero has been set.
      if (database) Setup(*database);
    });
  }
}

void EquipmentSlotManager::Setup(const HeroDatabase& hero) {
  // Kept by address for later events, so the hero must outlive this use.
  database = &hero;
  const std::vector<Equipment> worn = GameDatas::GetEquipments(hero.heroID);
  const auto elements = Owner().AllInChildren<EquipmentSlotElement>();
  // Pieces beyond the last slot are not shown, and slots beyond the last piece are emptied.
  for (size_t i = 0; i < elements.size(); ++i)
    elements[i]->Setup(i < worn.size() ? &worn[i] : nullptr);
}

}  // namespace tg
