#pragma once

#include <optional>
#include <vector>

#include "foundation/data/equipment.h"
#include "platform/scene/component.h"

namespace tg {

class EquipmentElement;
class EquipmentInventoryElement;

/// A slot of the merge. A tap takes its piece out again.
class EquipmentComposeElement : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Null empties the slot.
  void Setup(const Equipment* piece);
  void Select();

 private:
  Handle<EquipmentElement> element;
};

/// Turns pieces of one kind and rank, one for each of its slots, into a piece of the next rank.
class EquipmentCompose : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { UpdateUI(); }
  void OnDisable() override { Clean(); }

  bool MaxSlot() const { return materials.size() == materialElements.size(); }
  bool AcceptEquipment(const Equipment& piece) const;
  void SelectElement(const EquipmentInventoryElement& row);
  /// The first piece's variant and wearer, a rank higher, at the highest of the levels.
  Equipment GetEquipmentResult() const;
  void Remove(const Equipment& piece);
  void Merge();
  void Clean();

 private:
  void ChoiceChanged();
  void UpdateUI();

  Handle<EquipmentComposeElement> resultElement;
  std::vector<Handle<EquipmentComposeElement>> materialElements;
  Handle<Object> lockMerge;
  std::optional<Equipment> result;
  std::vector<Equipment> materials;
};

}  // namespace tg
