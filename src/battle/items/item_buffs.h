#pragma once

#include <vector>

#include "battle/items/item_drag.h"

namespace tg {

class Tower_Data;
class Tower_Powerup;

/// An item that acts on whatever it is dropped on.
class ItemBuff : public ItemDrag {
 public:
  void Describe(Fields& fields) override { looks.Describe(fields); }
  void OnDrag(Vec2 point) override;

 private:
  DropLooks looks;
};

/// An item for a tower. Every tower is marked while it is dragged.
class ItemBuffTower : public ItemBuff {
 public:
  void Describe(Fields& fields) override;
  void OnBegin() override;
  void OnCancel() override;
  bool CanAction() const override { return TowerBelow(); }

 private:
  virtual void Buff(Tower_Data& tower) const = 0;

  void Action() override;
  Tower_Data* TowerBelow() const;

  const Template* effectSource = nullptr;
  LayerMask layerTarget;
  std::vector<Handle<Tower_Powerup>> powerups;
};

/// Raises a tower's damage for as long as it stands.
class ItemPowerBuff : public ItemBuffTower {
 public:
  void Describe(Fields& fields) override;

 private:
  void Buff(Tower_Data& tower) const override;

  float powerPlus = 5;  ///< In percent.
};

/// Widens a tower's range for as long as it stands.
class ItemRangeBuff : public ItemBuffTower {
 public:
  void Describe(Fields& fields) override;

 private:
  void Buff(Tower_Data& tower) const override;

  float rangePlus = 0.5f;  ///< In percent.
};

/// Sends a tower into a short frenzy.
class ItemSpeedAttackBuff : public ItemBuffTower {
 public:
  void Describe(Fields& fields) override;

 private:
  void Buff(Tower_Data& tower) const override;

  float timePowerup = 10;
};

}  // namespace tg
