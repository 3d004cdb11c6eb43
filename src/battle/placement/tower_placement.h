#pragma once

#include <vector>

#include "foundation/data/tower_id.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace tg {

class Tower_Data;

/// A spot where one tower may stand. A tap opens the ring that builds or upgrades it; the rings
/// take care of the gold.
class TowerPlacement : public Component,
                       public IPointerDown,
                       public IPointerUp,
                       public IPointerClick,
                       public IDrag {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Select(false); }

  void OnPointerDown(const PointerEvent&) override { Select(true); }
  void OnPointerUp(const PointerEvent&) override { Select(false); }
  void OnDrag(const PointerEvent&) override { Select(false); }
  void OnPointerClick(const PointerEvent& event) override;

  /// Seats a tower at level 1, and starts it.
  void Build(Object& tower);
  /// Takes the tower away, if there is one.
  void Clean();
  /// Shows a tower without starting it, in place of the last one tried; null shows none.
  void Try(Object* tower);

  Vec3 Center() const { return Position(); }
  /// What its tower sells for.
  int Cost() const;

  void ShowRange(bool value);
  void Select(bool value) { selection->SetActive(value); }
  void ShowBuilder(bool value) { builder->SetActive(value); }

  Handle<Tower_Data> data;  ///< Empty while no tower stands here.
  std::vector<TowerID> towersDisabled;

 private:
  Tower_Data& Seat(Object& tower);

  Handle<Object> selection, builder, towerParent;
  Handle<Object> towerTryCurrent;
};

/// Has a tower standing on its placement when the battle begins.
class TowerPlacementBuilder : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  TowerID towerID = TowerID::none;
  int level = 1, branch = 0, levelBranch = 0;
};

}  // namespace tg
