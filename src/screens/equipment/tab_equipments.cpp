/*
 * Lists every saved piece as a row and decides what a click on one does. GenerateEquipmentsList
 * builds the rows from the save and Sort arranges them; after that, events update the existing
 * rows through Draw, while EquipmentsChanged rebuilds them. The merge state comes from
 * BoardHero::Compose: it sets whether rows can be locked and whether a selected piece goes to the
 * merge panel or to the information popup.
 */
#include "screens/equipment/tab_equipments.h"

#include <algorithm>
#include <tuple>

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_purchaser.h"
#include "platform/ui/scroll_view.h"
#include "screens/equipment/equipment_compose.h"
#include "screens/equipment/equipment_element.h"
#include "screens/equipment/equipment_slots.h"
#include "screens/equipment/piece_changes.h"
#include "screens/equipment/popup_equipment_information.h"
#include "screens/heroes/board_hero.h"

namespace tg {

constexpr int kChestTab = 3;

void EquipmentInventoryElement::Describe(Fields& fields) {
  fields.Required("equippedObj", equippedObj);
  fields.Required("selectionObj", selectionObj);
  fields.Required("lockObj", lockObj);
  fields.Required("element", element);
  fields.Action("Select", this, &EquipmentInventoryElement::Select);
}

void EquipmentInventoryElement::Setup(const Equipment& piece, bool locked) {
  element->Setup(piece);
  equippedObj->SetActive(piece.Equipped());
  lockObj->SetActive(locked);
}

void EquipmentInventoryElement::Select() {
  Owner().RequireInParents<TabEquipments>()->SelectElement(*this);
}

const Equipment& EquipmentInventoryElement::Piece() const { return element->Piece(); }

void TabEquipments::Describe(Fields& fields) {
  fields.Required("equipmentStruct", equipmentStruct);
  fields.Required("popup", popup);
  fields.Required("compose", compose);
  fields.Required("emptyObj", emptyObj);
  fields.Action("SetPriorityRank", this, &TabEquipments::SetPriorityRank);
  fields.Action("GetMore", this, &TabEquipments::GetMore);
}

void TabEquipments::OnStart() {
  GenerateEquipmentsList();
  EventDispatcher::AddEvent(EventID::EquipmentsChanged, this, [this] { GenerateEquipmentsList(); });
  EventDispatcher::AddEvent(EventID::ComposeChanged, this, [this] {
    // Entering or leaving the merge view alters the locks, so every row is drawn again with the
    // piece it already holds.
    for (EquipmentInventoryElement* row : equipmentList) Draw(*row, row->Piece());
  });
  EventDispatcher::AddEvent<int>(EventID::EquipmentSelectedChanged, this, [this](int code) {
    // Sets the mark on or off for every row, so the previous selection is cleared in the same
    // pass.
    for (EquipmentInventoryElement* row : equipmentList)
      row->SetSelected(row->Piece().code == code);
  });
  WatchPieces(this, [this](const Equipment& changed) {
    for (EquipmentInventoryElement* row : equipmentList) {
      if (row->Piece().code == changed.code) Draw(*row, changed);
    }
  });
}

void TabEquipments::GenerateEquipmentsList() {
  equipmentStruct.Clear();
  equipmentList.clear();
  for (const auto& [code, piece] : GameDatas::Equipments()) {
    EquipmentInventoryElement& row = equipmentStruct.GetObject();
    row.Owner().SetName(fmt::format("Piece{}", code));
    Draw(row, piece);
    row.SetSelected(false);
    equipmentList.emplace_back(&row);
  }
  emptyObj->SetActive(equipmentList.empty());
  Sort();
}

void TabEquipments::Sort() {
  // False sorts before true, so the priority rank leads; the rest follow from high rank to low,
  // then by type and code. With priority 3, pieces of ranks 5, 3 and 4 come out as 3, 5, 4.
  std::ranges::sort(equipmentList, {}, [this](const EquipmentInventoryElement* row) {
    const Equipment& piece = row->Piece();
    return std::tuple(piece.rank != priorityRank, -piece.rank, piece.equipmentType, piece.code);
  });
  int index = 0;
  for (EquipmentInventoryElement* row : equipmentList) row->Owner().SetSiblingIndex(index++);
}

void TabEquipments::SetPriorityRank(int value) {
  // A value of 1 picks the rank just below the highest. The rows are only reordered, not rebuilt,
  // and the view returns to the start, where that rank is placed.
  priorityRank = kEquipmentRankMax - value;
  Sort();
  Owner().RequireInChildren<ScrollView>()->ScrollToStart();
}

void TabEquipments::SelectElement(const EquipmentInventoryElement& row) {
  if (BoardHero::Compose()) {
    compose->SelectElement(row);
  } else {
    ShowInformation(row.Piece());
  }
}

void TabEquipments::SelectSlot(const EquipmentSlotElement& slot) { ShowInformation(*slot.Piece()); }

void TabEquipments::GetMore() { GamePurchaser::OpenShop(kChestTab); }

void TabEquipments::Draw(EquipmentInventoryElement& row, const Equipment& piece) const {
  // A lock needs both conditions: outside the merge view no row is locked, and AcceptEquipment is
  // not even asked.
  row.Setup(piece, BoardHero::Compose() && !compose->AcceptEquipment(piece));
}

void TabEquipments::ShowInformation(const Equipment& piece) {
  popup->Owner().SetActive(true);
  // Setup also posts EquipmentSelectedChanged, through which the piece's row gets its mark.
  popup->Setup(piece);
}

}  // namespace tg
