#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/scene/component.h"

namespace tg {

/// A point that is asked for anew every frame, such as where a target stands.
using PointGetter = std::function<Vec3()>;

/// Where an object is, plus `offset`; once it has left the field, where it last was.
inline PointGetter PlaceOf(Object& target, Vec3 offset = Vec3(0)) {
  return [life = LifeHandle(&target), last = target.Position(), offset]() mutable {
    if (life) last = life->Position();
    return last + offset;
  };
}

/// What steers an object by its movement, as a walker's motor does: it hears of every step.
class IStepListener {
 public:
  virtual void OnStep(Vec3 next) = 0;

 protected:
  ~IStepListener() = default;
};

/// What the ways of moving share: each tells of every step and reports its arrival once.
class Movement : public Component {
 private:
  IStepListener* stepListener = nullptr;
  // In the first two lines, which the frame's loop fetches first.
  uint8_t readsCount = 0;
  std::array<const void*, 5> readsAhead{};

 public:
  /// Fetches the lines of other components that a step reads, as its listener's. The frame's
  /// loop calls it a few calls ahead of the step: a crowd's walkers come from memory anew every
  /// frame, and these would each be a miss of their own.
  void FetchAhead() const {
    for (const void* const line : readsAhead) __builtin_prefetch(line);
  }
  /// Adds the line that holds `place` to what `FetchAhead` fetches, once; beyond the first few,
  /// nothing.
  void ReadsWithStep(const void* place) {
    const auto* const start =
        static_cast<const char*>(place) - (reinterpret_cast<uintptr_t>(place) & uintptr_t{63});
    if (readsCount == readsAhead.size() ||
        std::ranges::find(readsAhead, start) != readsAhead.end()) {
      return;
    }
    readsAhead[readsCount++] = start;
  }

  /// Raised with each new position, before the object is moved there.
  Signal<Vec3> onNext;

  /// A component of the same object, told of each step before the listeners of `onNext` are. A
  /// crowd takes thousands of steps a frame, and a signal's listener lies apart from it in memory.
  void SetStepListener(IStepListener* listener) { stepListener = listener; }

 protected:
  void MoveTo(Vec3 point) {
    if (stepListener) stepListener->OnStep(point);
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
