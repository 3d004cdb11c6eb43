#pragma once

#include <optional>

#include "platform/render/renderer.h"

namespace tg {

/// A sprite in the world, with its pivot on its object.
class SpriteRenderer : public Renderer, public SpriteHolder {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;
  void SetSprite(const Sprite* value) override { sprite = value; }

  const Sprite* sprite = nullptr;
  /// Stretches or nine-slices it to this size, about its centre.
  std::optional<Vec2> size;
  /// Rolls the picture round within its frame, by shares of its width and height.
  Vec2 textureOffset{0};

 private:
  void DrawRolled(Painter& painter, const Box& box) const;
};

}  // namespace tg
