#pragma once

#include <optional>

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace tg {

class Camera;

/// A component that draws. In the world, renderers are drawn by rising order, then from far to
/// near, then in hierarchy order; within a sorting group, in hierarchy order alone.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("order", order);
    fields.Optional("color", look.color);
    fields.Optional("additive", look.additive);
  }

  /// Must change nothing that the game can see: frames are not always drawn.
  virtual void Draw(Painter& painter) = 0;

  int order = 0;
  Look look;
};

/// A renderer that shows one sprite, which an animation may swap.
class SpriteHolder {
 public:
  virtual void SetSprite(const Sprite* sprite) = 0;

 protected:
  ~SpriteHolder() = default;
};

/// Fades or clips its object together with all its descendants.
class DrawGroup : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("alpha", alpha); }

  /// The box, in the object's own space, outside which nothing shows.
  virtual std::optional<Box> Clip() const { return std::nullopt; }

  float alpha = 1;
};

/// Makes its object and its descendants sort as one thing. A group within another sorts by itself.
class SortingGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  int order = 0;
  /// The camera that shows it. When empty: that of the group above, or else the world's.
  Handle<Camera> camera;
};

}  // namespace tg
