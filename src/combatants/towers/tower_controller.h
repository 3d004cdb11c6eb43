#pragma once

#include <vector>

#include "battle/combat/object_manager.h"

namespace tg {

class RangeScaler;
class Tower_Data;

/// Shows a tower's range, and a marker while the purse can pay for its next step.
class Tower_Controller : public Component, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { r = 0; }
  void OnObjectDestroyed() override { ShowRange(false); }

  void ShowRange(bool value) { rangeObj->SetActive(value); }

 private:
  void OnLevelChanged();
  void SetupUpgradeableState(int gold);

  Handle<Object> rangeObj, upgradeable;
  Handle<RangeScaler> rangeScaler;
  Handle<Tower_Data> data;
  float r = 0;  ///< The range last shown.
};

/// Keeps a ring of radius 1 as large as the range of the tower above it.
class TowerRange : public Component {
 public:
  void OnStart() override;
};

/// A tower for the menus, which shows one of its five looks.
class TowerPreview : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int level, int branch);

 private:
  std::vector<Handle<Object>> normals, branchs;
};

}  // namespace tg
