/*
 * Draws a sprite, or a plain white one in its place, into the box that Area derives from the rect.
 * A partial fill either cuts the box and the picture from one side or goes to DrawSector, which
 * sweeps around the centre.
 */
#include "platform/ui/image.h"

#include <numbers>

#include "platform/ui/rect.h"

namespace tg {

void Image::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("keepAspect", keepAspect);
  fields.Optional("border", border);
  fields.Optional("fill", fill);
  fields.Optional("fillFrom", fillFrom);
}

void Image::Draw(Painter& painter) {
  // One that keeps its aspect is waiting for a picture.
  if (fill <= 0 || (!sprite && keepAspect)) return;
  const Sprite& shown = sprite ? *sprite : GetSprite("ui/white");
  Box box = Area(shown);
  if (fill < 1 && fillFrom == FillFrom::radial) return DrawSector(painter, shown, box);

  Box part = shown.frame;
  if (fill < 1) {
    const int axis = fillFrom == FillFrom::left || fillFrom == FillFrom::right ? 0 : 1;
    const bool fromMin = fillFrom == FillFrom::left || fillFrom == FillFrom::bottom;
    // Cutting both by the same share keeps the picture from being squeezed: at a fill of 0.25 a
    // quarter of it shows in a quarter of the box. A sliced sprite uses just the cut box.
    for (Box* cut : {&box, &part}) {
      const float length = cut->Size()[axis] * fill;
      fromMin ? cut->max[axis] = cut->min[axis] + length : cut->min[axis] = cut->max[axis] - length;
    }
  }
  if (shown.slice != glm::vec4(0)) return painter.DrawSliced(shown, box, border, look);
  painter.DrawPart(shown, part, box, look);
}

void Image::SetNativeSize() {
  if (Rect* rect = Get<Rect>(); rect && sprite) rect->size = sprite->frame.Size();
}

Box Image::Area(const Sprite& shown) const {
  const Rect* rect = Get<Rect>();
  if (!rect) return shown.frame;
  const Box box = rect->LocalBox();
  if (!keepAspect) return box;
  // The smaller ratio fits both axes: a frame of 100 by 50 in a rect of 60 by 60 gives 0.6, so 60
  // by 30 about the centre.
  const Vec2 room = box.Size() / shown.frame.Size();
  const Vec2 half = shown.frame.Size() * std::min(room.x, room.y) / 2.f;
  return {box.Center() - half, box.Center() + half};
}

// A fan of triangles, each an eighth of a turn, so that none spans a corner.
void Image::DrawSector(Painter& painter, const Sprite& shown, const Box& box) const {
  const Vec2 scale = box.Size() / shown.frame.Size();
  const auto rim = [](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 way(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the direction out to the edge of a unit square: 0
    // turns gives (0.5, 1), and an eighth gives the corner (1, 1).
    return 0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
  };
  // A fill of 0.3 takes three steps, the last cut short at 0.3. The centre is both first and last
  // point, which makes each quad a triangle.
  for (int eighth = 0; eighth < fill * 8; ++eighth) {
    const std::array shares{Vec2(0.5f), rim(std::min(fill, (eighth + 1) / 8.f)), rim(eighth / 8.f),
                            Vec2(0.5f)};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
      quad.points[i] =
          box.min + (shown.quad.min + shown.quad.Size() * shares[i] - shown.frame.min) * scale;
      quad.uvs[i] = glm::mix(shown.uvMin, shown.uvMax, shares[i]);
    }
    painter.Draw(shown, quad, look);
  }
}

}  // namespace tg
