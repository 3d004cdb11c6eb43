#pragma once

#include <span>

#include "platform/render/renderer.h"

namespace tg {

/// The top of a piece of interface, which is measured in art units. With a camera it fills that
/// camera's view and is laid out every frame. Without one it sorts by its own order within another
/// canvas, or stands in the world at `scale: 0.01`, where it is laid out when it is shown.
class Canvas : public SortingGroup {
 public:
  static std::span<Canvas* const> OnScreen();
  static void LayOutAll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillView();
};

}  // namespace tg
