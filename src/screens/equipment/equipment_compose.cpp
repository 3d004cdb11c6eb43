/*
 * Merges equipment pieces into one of the next rank. Pieces picked in the inventory are copied
 * into `materials`; when the slots are full, `result` holds a preview, and only then does Merge
 * change the saved data. Each change of the choice goes through ChoiceChanged, which posts an
 * event and redraws the slots from these two fields.
 */
#include "screens/equipment/equipment_compose.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/fields.h"
#include "screens/equipment/equipment_element.h"
#include "screens/equipment/tab_equipments.h"

namespace tg {

void EquipmentComposeElement::Describe(Fields& fields) {
  fields.Required("element", element);
  fields.Action("Select", this, &EquipmentComposeElement::Select);
}

void EquipmentComposeElement::Setup(const Equipment* piece) {
  if (piece) element->Setup(*piece);
  // An emptied slot is only hidden and its tile keeps the old piece, which is why Select checks
  // that the tile is active.
  element->Owner().SetActive(piece != nullptr);
}

void EquipmentComposeElement::Select() {
  if (!element->Owner().IsActive()) return;
  Owner().RequireInParents<EquipmentCompose>()->Remove(element->Piece());
}

void EquipmentCompose::Describe(Fields& fields) {
  fields.Required("resultElement", resultElement);
  fields.Required("materialElements", materialElements);
  fields.Required("lockMerge", lockMerge);
  fields.Action("Merge", this, &EquipmentCompose::Merge);
}

bool EquipmentCompose::AcceptEquipment(const Equipment& piece) const {
  if (piece.MaxRank()) return false;
  // True while nothing is chosen, so the first piece sets the kind and rank for the rest.
  // Comparing codes keeps the same piece from being chosen twice.
  return std::ranges::all_of(materials, [&](const Equipment& chosen) {
    return piece.code != chosen.code && piece.rank == chosen.rank &&
           piece.equipmentType.equipmentID == chosen.equipmentType.equipmentID;
  });
}

void EquipmentCompose::SelectElement(const EquipmentInventoryElement& row) {
  if (MaxSlot() || !AcceptEquipment(row.Piece())) return;
  materials.push_back(row.Piece());
  AudioManager::PlaySoundStatic("select");
  if (MaxSlot()) {
    result = GetEquipmentResult();
    AudioManager::PlaySoundStatic("build_complete");
  }
  ChoiceChanged();
}

// Needs at least one material. Levels 3, 7 and 5 at rank 2 give level 7 at rank 3.
Equipment EquipmentCompose::GetEquipmentResult() const {
  const Equipment& first = materials.front();
  return {.equipmentType = first.equipmentType,
          .level = std::ranges::max(materials, {}, &Equipment::level).level,
          .rank = first.rank + 1,
          .heroID = first.heroID};
}

void EquipmentCompose::Remove(const Equipment& piece) {
  // `piece` may refer to a tile's own copy but must not point into `materials`, whose elements
  // move during the erase.
  std::erase(materials, piece);
  result.reset();
  AudioManager::PlaySoundStatic("remove");
  ChoiceChanged();
}

// A frame's changes are saved together, so the pieces can't be lost without their result.
void EquipmentCompose::Merge() {
  if (!result) return;
  AudioManager::PlaySoundStatic("upgrade");
  std::vector<int> codes;
  codes.reserve(materials.size());
  for (const Equipment& piece : materials) codes.push_back(piece.code);
  GameDatas::RemoveEquipments(codes);
  // The new piece gets its own code here, which the event below passes on.
  Equipment merged = GameDatas::AddEquipment(result->equipmentType, result->level, result->rank);
  merged.SetEquipped(result->heroID);
  // Empties `result`, so it must follow the last use of it.
  Clean();
  EventDispatcher::PostEvent(EventID::EquipmentSelectedChanged, merged.code);
}

// Runs on disable too, so a half-made choice doesn't outlast the screen.
void EquipmentCompose::Clean() {
  result.reset();
  materials.clear();
  ChoiceChanged();
}

void EquipmentCompose::ChoiceChanged() {
  EventDispatcher::PostEvent(EventID::ComposeChanged);
  UpdateUI();
}

void EquipmentCompose::UpdateUI() {
  resultElement->Setup(result ? &*result : nullptr);
  // Slots past the chosen pieces are emptied: with one material, slot 0 shows it and the others
  // get null.
  for (size_t i = 0; i < materialElements.size(); ++i)
    materialElements[i]->Setup(i < materials.size() ? &materials[i] : nullptr);
  lockMerge->SetActive(!result);
}

}  // namespace tg
