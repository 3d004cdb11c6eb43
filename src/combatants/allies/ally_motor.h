#pragma once

#include <functional>

#include "battle/movement/character_motor.h"

namespace tg {

class NavAgent;

/// Walks an ally over the map, around whatever it can't cross.
class Ally_Motor : public Character_Motor {
 public:
  void OnCreate() override;

  bool Moving() const override;

  /// Goes as near to the point as it can. `callback` hears whether that was the point itself,
  /// unless another order comes first.
  void SetDestination(Vec3 point, std::function<void(bool)> callback = {});
  void Stop();

 private:
  Handle<NavAgent> agent;
};

}  // namespace tg
