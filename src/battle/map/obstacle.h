#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace tg {

struct AudioPackClip;

/// The spot of the map that an obstacle fills: the obstacle's own object, or one above it.
class DrawerElement : public Component {};

/// Breaks an obstacle that is knocked down. It leaves a tower placement, gold, and perhaps an item.
class ObjectMap_Destroyed : public Component {
 public:
  /// The chance of an item, in percent, for a player who has broken so many before.
  static int ItemChance(int countKill);

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnKnockedDown();
  void SpawnTowerPlacement() const;
  void SpawnItems() const;
  void PayGold() const;

  const Template* towerPlacementSource = nullptr;
  const Template* smokeSource = nullptr;
  const AudioPackClip* sound = nullptr;
  Handle<DrawerElement> element;
};

}  // namespace tg
