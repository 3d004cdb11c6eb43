#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/data/equipment.h"
#include "foundation/ui/element_struct.h"
#include "foundation/ui/popup_uis.h"
#include "platform/animation/skeleton.h"

namespace tg {

class EquipmentElement;
class Text;

/// A chest for sale: so many pieces of two ranks, each of any design.
class EquipmentChestShopElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Buy();

 private:
  struct ChestEquipment {
    void Describe(Fields& fields);

    int rank = 1, count = 0;
  };

  void Setup();
  void Claim();

  Handle<Text> descriptionText, priceText;
  std::array<ChestEquipment, 2> chestEquipments;
  int chest = 1;  ///< Which of the popup's chests opens.
  int price = 0;  ///< In crystals.
};

/// A chest that opens whenever it is shown.
class EquipmentChest : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { anim->PlayThenLoop(0, stateOpen, stateIdleOpen); }

  /// Called at the opening clip's event, as the lid flies up.
  std::function<void()> onOpen;

 private:
  ClipName stateOpen, stateIdleOpen;
  Handle<Skeleton> anim;
};

/// Opens a chest, and then shows what was in it.
class PopupEquipmentsRewarded : public Component, public IPopup {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void ShowEquipments(std::vector<Equipment> pieces, int chest);

 private:
  void ShowReward();

  ElementStruct<EquipmentElement> elementStruct;
  Handle<Object> buttonContinue;
  Handle<EquipmentChest> chest1, chest2;
  std::vector<Equipment> equipments;
};

}  // namespace tg
