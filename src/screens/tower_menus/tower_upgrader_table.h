#pragma once

#include <array>
#include <vector>

#include "screens/tower_menus/tower_handle_table.h"

namespace tg {

class CustomImage;
class Image;
class LevelNode;
class Tower_Data;

/// A button that acts on the tower under its ring, and follows every change of it and of the gold.
class TowerUpgraderElement : public TowerHandleElement {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(TowerPlacement* placement);

 protected:
  virtual void Refresh(const Tower_Data& tower) = 0;
  /// Null once the tower has gone.
  Tower_Data* Tower() const;
  /// Pays for a level and raises the tower to it.
  void Buy(int level, int branch, int levelBranch);

  Handle<Text> priceText;
  Handle<TowerPlacement> towerPlacement;
};

class SellTowerButton : public TowerUpgraderElement {
 public:
  void Action() override;
  void EndAction() override;

 private:
  void Refresh(const Tower_Data& tower) override;
};

/// Raises a tower to level 2 or 3.
class UpgradeTowerButton : public TowerUpgraderElement {
 public:
  void Describe(Fields& fields) override;
  void Action() override;

  /// 0 when there is no such level.
  int PriceUpgrade() const;

 private:
  void Refresh(const Tower_Data& tower) override;

  Handle<Image> icon;
  Handle<LevelNode> levelDisplay;
};

/// Chooses one of the two branches of a tower at level 3, and then raises that.
class UpgradeTowerBranchButton : public TowerUpgraderElement {
 public:
  void Describe(Fields& fields) override;
  void Selected(bool value) override { TowerHandleElement::Selected(value && activate); }
  void Action() override;

  /// 0 when there is no such level.
  int PriceUpgrade() const;

 private:
  void Refresh(const Tower_Data& tower) override;
  void Active(bool value);

  Handle<Image> icon;
  Handle<LevelNode> levelDisplay;
  Handle<Object> priceObj;
  std::vector<Handle<CustomImage>> images;
  int branch = 1;
  bool activate = false;
};

/// The ring over a standing tower.
class TowerUpgraderTable : public TowerHandleTable {
 public:
  static Handle<TowerUpgraderTable> Instance() { return InstanceOf<TowerUpgraderTable>(); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void Setup(TowerPlacement* placement) override;

  Handle<SellTowerButton> sellButton;
  Handle<UpgradeTowerButton> upgradeButton;
  std::array<Handle<UpgradeTowerBranchButton>, 2> upgradeBranchButtons;
};

}  // namespace tg
