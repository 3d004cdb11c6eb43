#pragma once

#include "battle/camera/camera_movement.h"

namespace tg {

/// Zooms the battle's camera by a pinch or the wheel, between a closest view and the whole map.
class Camera_Zoom : public Singleton<Camera_Zoom> {
 public:
  static void SetFullSize() { Instance()->Resize(Instance()->FullSize()); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override { target.reset(); }

  CameraConditions conditions;

 private:
  float FullSize() const;
  float Limited(float size) const { return std::clamp(size, FullSize() * closest, FullSize()); }
  void Pinch();
  void Resize(float size);

  LayerMask layerBlock;
  float zoomScale = 1;   ///< How strongly a pinch acts.
  float closest = 0.6f;  ///< The smallest size, as a share of the full one.
  Handle<Camera> cameraView;

  std::optional<float> target;  ///< The size that it is easing toward.
  float startSize = 0;
  float dPush = 0;  ///< The spread of the fingers that goes with `startSize`.
  int touchCount = 0;
};

}  // namespace tg
