#pragma once

#include <vector>

#include "battle/waves/wave_plan.h"
#include "foundation/util/singleton.h"

namespace tg {

class Direct;

/// Announces a wave with a marker at each road that it will use, and calls it when the time is up.
class DirectManager : public Singleton<DirectManager> {
 public:
  /// Whether a wave has been announced and not yet called.
  static bool IsAction() { return Instance()->action; }

  void Describe(Fields& fields) override;

  void CallDirect(const std::vector<RoadCall>& calls, bool waveStart);
  void ClearDirect();
  void CallNextWave();

  /// The point of the visible area that is nearest to a point of the interface.
  Vec2 GetClosetPoint(Vec2 point) const;
  const std::vector<Handle<Direct>>& Markers() const { return directObjs; }

 private:
  Handle<Object> bound, directParent;
  const Template* directSource = nullptr;
  std::vector<Handle<Direct>> directObjs;
  bool action = false;
};

/// Stretches the outline of the visible area to the proportions of the screen.
class DirectBoundScaler : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("resolution", resolution); }
  void OnCreate() override { scale = Owner().Scale(); }
  void OnLateFrame() override;

 private:
  Vec2 resolution{16, 9}, scale{1};
};

}  // namespace tg
