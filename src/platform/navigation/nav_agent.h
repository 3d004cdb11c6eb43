#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// Walks its object to a point over the `NavMap`.
class NavAgent : public Component {
 public:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

  /// Walks as near to the point as the ground allows. On stopping there, `callback` hears whether
  /// that is the point or close beside it.
  void SetDestination(Vec2 point, std::function<void(bool)> callback = {});
  /// Drops the way and its callback.
  void Stop();

  bool HasPath() const { return !corners.empty(); }

  std::function<float()> maxSpeed = [] { return 1.f; };
  /// Raised with each new position, before the object is moved there.
  Signal<Vec2> onNext;

 private:
  std::vector<Vec2> corners;  ///< The next one last.
  Vec2 goal{0};
  std::function<void(bool)> onArrival;
};

}  // namespace tg
