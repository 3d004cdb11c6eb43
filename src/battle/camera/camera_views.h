#pragma once

#include "foundation/util/singleton.h"

namespace tg {

class Camera;

/// Sizes its camera so that every screen shows the same width as the design does.
class CameraFit : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("resolution", resolution); }
  void OnCreate() override;
  void OnFrame() override;

  /// The size at which the whole map's width shows on this screen.
  float FullSize() const;

 private:
  Vec2 resolution{16, 9};
  float designSize = 0, fittedSize = 0;
};

/// Opens the battle a little zoomed in, and eases out before the player may pan or zoom.
class Camera_ViewStart : public Singleton<Camera_ViewStart> {
 public:
  void OnStart() override { StartRoutine(IEOpen()); }

  bool complete = true;

 private:
  Routine IEOpen();
};

/// Flies the camera to a point of interest and back. The player can't pan meanwhile.
class Camera_View : public Singleton<Camera_View> {
 public:
  /// `zoomSize` is a share of the full size.
  static RoutineHandle ViewIn(Vec3 point, float speed, float zoomSize);
  static RoutineHandle ViewOut(Vec3 point, float speed) { return ViewIn(point, speed, 1); }

  void OnStart() override;

 private:
  Routine IEViewTo(Vec2 point, float speed, float zoomSize);

  bool activate = false;
};

}  // namespace tg
