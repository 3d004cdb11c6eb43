#pragma once

#include <span>

#include "platform/scene/component.h"

namespace tg {

class Texture;

/// An orthographic view, centred on its object.
class Camera : public Component {
 public:
  /// The live cameras in the order they draw.
  static std::span<Camera* const> All();
  /// The camera that shows an object; null if none does.
  static Camera* Showing(const Object& object);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The size in pixels of what it draws on.
  Vec2 Pixels() const;
  /// The part of the world that it sees.
  Box View() const;
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 point) const;

  float size = 5;  ///< Half the height of the view.
  int order = 0;
  /// Whether it shows the world, or only the sorting groups that name it.
  bool world = true;
  Color background = kBlack;
  /// A texture to draw into in place of the screen. It is read back every frame, so keep it small.
  Handle<Texture> target;
};

}  // namespace tg
