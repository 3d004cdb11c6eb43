#pragma once

#include "foundation/util/singleton.h"

namespace tg {

/// Shakes the battle's camera up and down.
class CameraVibrate : public Singleton<CameraVibrate> {
 public:
  /// A new shake replaces a running one.
  static void Vibrate(float time) { Instance()->Restart(Instance()->IEVibrate(time)); }
  static void Test() { Vibrate(1); }

  void Describe(Fields& fields) override;

 private:
  Routine IEVibrate(float time);

  Handle<Object> cam;
  float A = 1;  ///< The amplitude that it starts with.
  float intensity = 1;
};

/// Lets an animation event shake the camera.
class Vibrator : public Component {
 public:
  void Describe(Fields& fields) override { fields.Action("Vibrate", this, &Vibrator::Vibrate); }

  void Vibrate(float time) { CameraVibrate::Vibrate(time); }
};

}  // namespace tg
