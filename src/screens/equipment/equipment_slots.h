#pragma once

#include "platform/scene/component.h"

namespace tg {

class EquipmentElement;
class TabEquipments;
class TabsManager;
struct Equipment;
struct HeroDatabase;

/// A place for one of the pieces that a hero wears. A tap leads to the bag.
class EquipmentSlotElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  /// Null empties the slot.
  void Setup(const Equipment* piece);
  void Select();
  /// Null if the slot is empty.
  const Equipment* Piece() const;

 private:
  Handle<TabEquipments> tabEquipments;
  Handle<TabsManager> tabsManager;
  Handle<EquipmentElement> element;
};

/// Shows what a hero wears in the slots below it.
class EquipmentSlotManager : public Component {
 public:
  void OnStart() override;

  void Setup(const HeroDatabase& hero);

 private:
  const HeroDatabase* database = nullptr;
};

}  // namespace tg
