/*
 * Turns a path of world points into a strip of textured quads, and keeps such a path behind a
 * moving object. Segments are cut where the sprite repeats, while width and colour follow the
 * distance covered since the first point. A trail gains points at its front in the late frame and
 * loses old ones from its back, so the band starts at the object.
 */
#include "platform/render/line_renderer.h"

namespace tg {
namespace {

/// The direction across the band at one of its points.
Vec2 Across(std::span<const Vec2> points, size_t i) {
  // An inner point takes the direction between its two neighbours, an end point that of its one
  // segment. Two segments thus share the direction at their joint, and their edges meet there.
  const Vec2 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]);
  return {-along.y, along.x};
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("sprite", sprite);
  fields.Optional("repeat", repeat);
  fields.Optional("colors", colors);
  if (Vec2 widths; fields.Optional("width", widths)) {
    startWidth = widths.x;
    endWidth = widths.y;
  }
}

void Ribbon::DrawBand(Painter& painter, std::span<const Vec2> points) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  if (length <= 0) return;

  // The points are in the world already, so the object's transform is set aside until the band is
  // drawn.
  const Affine own = std::exchange(painter.state.transform, {});
  const float period = repeat > 0 ? repeat : length;
  const float shift = repeat > 0 ? glm::fract(textureOffset) : 0;
  // The bake trims a sprite's empty margins; along the band they are the gaps between dashes.
  const Vec2 inkFrom = (sprite->quad.min - sprite->frame.min) / sprite->frame.Size();
  const Vec2 inkTo = (sprite->quad.max - sprite->frame.min) / sprite->frame.Size();

  float begin = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const float end = begin + glm::distance(points[i - 1], points[i]);
    const Vec2 acrossBegin = Across(points, i - 1), acrossEnd = Across(points, i);
    // Truncation finds the repeat that `begin` falls in: with period 2, shift 0.25 and begin 3,
    // 1.75 gives tile 1, which covers 1.5 to 3.5.
    for (int tile = begin / period + shift; (tile - shift) * period < end; ++tile) {
      const float tileFrom = (tile - shift + inkFrom.x) * period;
      const float tileTo = (tile - shift + inkTo.x) * period;
      const float from = std::max(begin, tileFrom), to = std::min(end, tileTo);
      // Skips the trimmed margins, and segments of no length, for which `setSide` would divide by
      // zero.
      if (from >= to) continue;

      Quad quad;
      const auto setSide = [&](float at, int lower, int upper) {
        const float t = (at - begin) / (end - begin);
        const Vec2 middle = glm::mix(points[i - 1], points[i], t);
        const Vec2 across =
            glm::mix(acrossBegin, acrossEnd, t) * std::lerp(startWidth, endWidth, at / length);
        const float u =
            std::lerp(sprite->uvMin.x, sprite->uvMax.x, (at - tileFrom) / (tileTo - tileFrom));
        quad.points[lower] = middle + across * (inkFrom.y - 0.5f);
        quad.points[upper] = middle + across * (inkTo.y - 0.5f);
        quad.uvs[lower] = {u, sprite->uvMin.y};
        quad.uvs[upper] = {u, sprite->uvMax.y};
        quad.colors[lower] = quad.colors[upper] = colors.At(at / length);
      };
      setSide(from, 0, 3);
      setSide(to, 1, 2);
      painter.Draw(*sprite, quad, look);
    }
    begin = end;
  }
  painter.state.transform = own;
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields.Optional("seconds", seconds);
  fields.Optional("time", time);
}

void TrailRenderer::OnLateFrame() {
  const double now = Clock::Now(time);
  if (const Vec2 here = Position(); points.empty() || points.front() != here) {
    points.insert(points.begin(), here);
    passedAt.insert(passedAt.begin(), now);
  }
  // The last point stays however old it is, so a trail at rest shrinks to one point, for which
  // `DrawBand` draws nothing.
  while (points.size() > 1 && passedAt.back() < now - seconds) {
    points.pop_back();
    passedAt.pop_back();
  }
}

void TrailRenderer::Clear() {
  points.clear();
  passedAt.clear();
}

}  // namespace tg
