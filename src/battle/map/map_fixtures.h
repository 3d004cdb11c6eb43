#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// Swims from point to point, round and round.
class Fish : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(IESwim()); }

 private:
  Routine IESwim();

  std::vector<Handle<Object>> points;
};

/// Lays a flat ring on the tilted battlefield, where it shows the true outline of a range.
class RangePlanRotation : public Component {
 public:
  void OnEnable() override;
};

/// Hides its object anywhere but in a battle.
class ObjectStartOnScene : public Component {
 public:
  void OnCreate() override;
};

}  // namespace tg
