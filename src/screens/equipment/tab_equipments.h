#pragma once

#include <vector>

#include "foundation/data/equipment.h"
#include "foundation/ui/element_struct.h"
#include "platform/scene/component.h"

namespace tg {

class EquipmentCompose;
class EquipmentElement;
class EquipmentSlotElement;
class PopupEquipmentInformation;

/// One piece in the bag, marked if it is worn, selected, or of no use to the merge.
class EquipmentInventoryElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Equipment& piece, bool locked);
  void SetSelected(bool value) { selectionObj->SetActive(value); }
  void Select();
  const Equipment& Piece() const;

 private:
  Handle<Object> equippedObj, selectionObj, lockObj;
  Handle<EquipmentElement> element;
};

/// The bag: every piece that the player owns, those of one chosen rank first. It keeps its rows up
/// to date, so that the save is read once for a change and not once for each row.
class TabEquipments : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void GenerateEquipmentsList();
  void Sort();
  /// Counts down from the highest rank, which is 0.
  void SetPriorityRank(int value);
  void SelectElement(const EquipmentInventoryElement& row);
  void SelectSlot(const EquipmentSlotElement& slot);
  /// Leads to the shop's chests.
  void GetMore();

 private:
  void Draw(EquipmentInventoryElement& row, const Equipment& piece) const;
  void ShowInformation(const Equipment& piece);

  ElementStruct<EquipmentInventoryElement> equipmentStruct;
  Handle<PopupEquipmentInformation> popup;
  Handle<EquipmentCompose> compose;
  Handle<Object> emptyObj;
  std::vector<Handle<EquipmentInventoryElement>> equipmentList;
  int priorityRank = kEquipmentRankMax;
};

}  // namespace tg
