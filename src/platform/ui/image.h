#pragma once

#include "platform/render/renderer.h"

namespace tg {

/// A picture in the interface. It fills its rect, nine-sliced if the sprite has borders; without a
/// rect it has the sprite's own size, and without a sprite it is a plain colour.
class Image : public Renderer, public SpriteHolder {
 public:
  /// Where a partly filled image starts from. A radial one sweeps clockwise from the top.
  enum class FillFrom { left, right, bottom, top, radial };

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;
  void SetSprite(const Sprite* value) override { sprite = value; }

  /// Gives its rect the sprite's own size.
  void SetNativeSize();

  const Sprite* sprite = nullptr;
  float fill = 1;

 private:
  Box Area(const Sprite& shown) const;
  void DrawSector(Painter& painter, const Sprite& shown, const Box& box) const;

  bool keepAspect = false;
  float border = 1;  ///< Scales the nine-slice borders.
  FillFrom fillFrom = FillFrom::left;
};

}  // namespace tg
