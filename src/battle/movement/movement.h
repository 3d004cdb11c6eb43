#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tg {

/// A point that is asked for anew every frame, such as where a target stands.
using PointGetter = std::function<Vec3()>;

/// What the ways of moving share: each tells of every step and reports its arrival once.
class Movement : public Component {
 public:
  /// Raised with each new position, before the object is moved there.
  Signal<Vec3> onNext;

 protected:
  void MoveTo(Vec3 point) {
    onNext(point);
    Owner().SetPosition(point);
  }

  /// The callback may start the next move.
  void Arrive() {
    if (const auto arrived = std::exchange(callback, nullptr)) arrived();
  }

  std::function<void()> callback;
};

}  // namespace tg
