/*
 * Draws the small details of the ground as vector shapes: strewn marks first, then crops, then
 * bridges, so that later ones cover earlier ones. Points are thrown at random over the whole
 * painted area, and each kind of mark consults the distance fields to decide whether it may appear
 * there. One random stream, seeded from the layout, serves all steps in turn, so an extra draw in
 * one step alters everything after it. The shape helpers each finish by filling or stroking, which
 * leaves cairo's path empty for the next.
 */
#include <algorithm>
#include <numbers>
#include <span>

#include "bake/maps/ground.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

using Terrain = MapLayout::Terrain;

constexpr Color kTimberDark = Color::FromRgb(0x4a2f24), kTimber = Color::FromRgb(0x9a6840),
                kTimberLight = Color::FromRgb(0xcf9c5e);
constexpr Color kCropStalk = Color::FromRgb(0xc0922e), kCropEar = Color::FromRgb(0xf7d668),
                kFlowerHeart = Color::FromRgb(0xf2a52b);

class Detailer {
 public:
  Detailer(const Ground& ground, cairo_t* canvas)
      : ground(ground), theme(ground.theme), canvas(canvas), random(ground.layout.seed) {
    // Round caps and joins are the standing state that strokes rely on; `Bridge` changes the caps
    // and has to put them back.
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  }

  void Paint() {
    Strew(22, [&](Vec2 at) { BrushMark(at); });
    Strew(9, [&](Vec2 at) { Tuft(at); });
    Strew(14, [&](Vec2 at) { Flower(at); });
    Strew(7, [&](Vec2 at) { Pebble(at); });
    Strew(2.2f, [&](Vec2 at) { Ripple(at); });
    Crops();
    for (const MapLayout::Road& road : ground.layout.roads) {
      if (road.kind == PathType::road) Bridges(road);
    }
  }

 private:
  // The density counts attempts, not marks, since `paint` may decline a point. An area of 20 by 16
  // at density 9 gets 2880 attempts.
  void Strew(float perSquareUnit, auto paint) {
    const Box& area = kMapPainted;
    for (int left = int(area.Size().x * area.Size().y * perSquareUnit); left > 0; --left) {
      paint(Vec2{random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)});
    }
  }

  bool Chance(float chance) { return random.Float() < chance; }

  bool OnTurf(Vec2 at, float margin) const {
    for (const Terrain bare :
         {Terrain::field, Terrain::dirt, Terrain::paving, Terrain::chasm, Terrain::ice}) {
      if (ground.To(bare, at) < margin) return false;
    }
    // A cliff's flat top counts as turf but its face does not. On the face the point itself is
    // inside the outline while the one a cliff's height below is outside, so the larger distance
    // is positive and fails the test.
    const float cliff = ground.To(Terrain::cliff, at);
    const float brink = ground.To(Terrain::cliff, at - Vec2(0, MapLayout::kCliffHeight));
    // Water keeps 0.2 more clearance because the wash lays a beach beyond its edge.
    return ground.road(at) > margin && ground.To(Terrain::water, at) > margin + 0.2f &&
           (cliff > 0 || std::max(cliff, brink) < -0.1f);
  }

  void Ink(Color color) { cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a); }

  void Oval(Vec2 at, Vec2 radii, Color color) {
    // The circle is traced under a stretched transform, which is undone before the fill; the path
    // keeps its oval shape. Neither radius may be zero, as cairo puts the context in an error
    // state for a scale that cannot be inverted.
    cairo_save(canvas);
    cairo_translate(canvas, at.x, at.y);
    cairo_scale(canvas, radii.x, radii.y);
    cairo_arc(canvas, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(canvas);
    Ink(color);
    cairo_fill(canvas);
  }

  void Line(std::span<const Vec2> points, float width, Color color, Vec2 shift = Vec2(0)) {
    // With an empty path the first cairo_line_to acts as a move, so no special case is needed for
    // the first point.
    for (const Vec2 point : points) cairo_line_to(canvas, point.x + shift.x, point.y + shift.y);
    Ink(color);
    cairo_set_line_width(canvas, width);
    cairo_stroke(canvas);
  }

  /// A curved leaf that tapers from `root` to a point at `root + reach`.
  void Blade(Vec2 root, Vec2 reach, float width, Color color) {
    // The knee is 60% of the way up but only 15% of the way across, so the leaf rises steeply and
    // then bends over. `width` is half the breadth at the root.
    const Vec2 knee = root + reach * Vec2(0.15f, 0.6f), tip = root + reach;
    cairo_move_to(canvas, root.x - width, root.y);
    cairo_curve_to(canvas, knee.x - width, knee.y, tip.x, tip.y, tip.x, tip.y);
    cairo_curve_to(canvas, tip.x, tip.y, knee.x + width, knee.y, root.x + width, root.y);
    Ink(color);
    cairo_fill(canvas);
  }

  void BrushMark(Vec2 at) {
    if (!OnTurf(at, 0.12f)) return;
    // Gloom raises the bar for a light mark, so dark ones gather under the trees.
    const bool light = ground.noise(at * 0.7f + 4.f) + random.Float(-0.5f, 0.5f) > ground.gloom(at);
    const Color color = theme.turf[light ? 2 : 0].WithAlpha(random.Float(0.1f, 0.28f));
    // `theme.grass` is the share of marks that become blades. Of the rest, four in ten become flat
    // dabs and the others are dropped.
    if (!Chance(theme.grass)) {
      const float size = random.Float(0.02f, 0.11f);
      if (Chance(0.4f)) Oval(at, {size, 0.008f + size / 5}, color);
      return;
    }
    for (int i = random.Int(1, 4); i > 0; --i) {
      const Vec2 reach{random.Float(-0.02f, 0.05f), random.Float(0.06f, 0.12f)};
      Blade(at + Vec2(0.045f * float(i), 0), reach, 0.014f, color);
    }
  }

  void Tuft(Vec2 at) {
    const bool verge = std::min(ground.road(at), ground.To(Terrain::water, at) - 0.2f) < 0.2f;
    // Edges of roads and water are lusher than open turf: with grass at 0.5, a verge gives 0.75 *
    // 0.65, about a 49% chance, before the checks on turf and plots.
    const float lush = verge ? 0.75f : 0.04f + 0.5f * ground.noise(at * 0.45f + 9.f);
    if (!Chance(lush * (0.15f + theme.grass)) || !OnTurf(at, 0.02f) || ground.plot(at) < 0.7f)
      return;
    const float size = random.Float(0.11f, 0.2f);
    Oval(at, {size * 0.7f, size * 0.18f}, theme.shade.WithAlpha(0.14f));
    // The upright blade comes last, to stand in front. Leaning blades are shorter: a lean of 0.8
    // leaves 64% of the size before the random factor.
    for (const float lean : {-0.75f, 0.8f, -0.3f, 0.35f, 0.f}) {
      const float height = size * (1 - 0.45f * std::abs(lean)) * random.Float(0.8f, 1.2f);
      // Picks out one blade by its exact lean, so this literal must match the one in the list.
      const Color color = lean == -0.3f ? Mix(theme.tuft, theme.turf[2], 0.85f) : theme.tuft;
      Blade(at + Vec2(lean * size * 0.4f, 0), {lean * size * 0.6f, height}, 0.016f, color);
    }
  }

  void Flower(Vec2 at) {
    if (theme.flowers.empty() || !OnTurf(at, 0.15f) || ground.plot(at) < 0.8f) return;
    const bool bed = ground.To(Terrain::flowers, at) < 0;
    // Outside a bed, flowers cluster where the noise passes 0.5: at 0.7 the chance is 0.304, and
    // at 0.5 or less it is only 0.004.
    if (!bed && !Chance(0.004f + 1.5f * std::max(0.f, ground.noise(at * 0.5f + 1.f) - 0.5f)))
      return;

    // Neighbours mostly share a colour.
    const float hue = 8 + 1.6f * ground.noise(at * 0.3f + 6.f) + random.Float(0, 0.7f);
    // The 8 in `hue` keeps it positive for the cast to an unsigned index; noise of -1 still leaves
    // at least 6.4.
    const Color petal = theme.flowers[size_t(hue) % theme.flowers.size()];
    for (int left = bed ? 2 : 1; left > 0; --left, at += random.InCircle(0.14f)) {
      const float size = random.Float(0.018f, 0.028f);
      Blade(at, {0.05f, 0.05f}, 0.012f, theme.tuft);
      Blade(at, {0, 0.1f}, 0.01f, theme.tuft);
      const Vec2 head = at + Vec2(0, 0.09f);
      // Five petals 72 degrees apart close the circle, and starting at 18 puts the second one at
      // 90, straight up.
      for (int i = 0; i < 5; ++i) {
        Oval(head + Affine::From({}, 18 + 72 * float(i)).x * Vec2(1.25f, 1) * size,
             Vec2(size * 0.85f), petal);
      }
      Oval(head, Vec2(size * 0.65f), kFlowerHeart);
    }
  }

  void Pebble(Vec2 at) {
    const float water = ground.To(Terrain::water, at);
    for (const Terrain other : {Terrain::ice, Terrain::paving, Terrain::chasm}) {
      if (ground.To(other, at) < 0.1f) return;
    }
    const float road = std::min(ground.road(at), ground.To(Terrain::dirt, at));
    const bool onRoad = road < -0.1f;
    const bool onShore = water < 0.2f;
    // Pebbles lie on the shore or on a road, never in water. Roads carry more of them in the strip
    // from 0.1 to 0.27 inside the edge, where the chance is 0.7 against 0.25 farther in.
    if (water < 0.05f || !(onShore || (onRoad && Chance(road > -0.27f ? 0.7f : 0.25f)))) return;

    const MapTheme::Ramp& ramp = onRoad && Chance(0.8f) ? theme.road : theme.rock;
    float size = random.Float(0.025f, 0.07f);
    // Each further stone is 62% the size of the last, so a first of 0.07 is followed by about
    // 0.043 and 0.027.
    for (int left = random.Int(1, 4); left > 0; --left, size *= 0.62f) {
      const Vec2 radii = size * Vec2(1, 0.65f);
      // The dark oval sits to the lower right and the light one to the upper left, in keeping with
      // the wash's light.
      Oval(at + size * Vec2(0.25f, -0.3f), radii * 1.1f, theme.road[0].WithAlpha(0.6f));
      Oval(at, radii, Mix(ramp[0], ramp[1], 0.7f));
      Oval(at + size * Vec2(-0.15f, 0.2f), radii * 0.7f, ramp[2]);
      at += random.InCircle(0.06f) + Vec2(0.08f, -0.02f);
    }
  }

  void Ripple(Vec2 at) {
    const float length = random.Float(0.1f, 0.24f);
    // The wave reaches `length` to either side, so its middle must be at least that far inside the
    // water and 0.14 more.
    if (ground.To(Terrain::water, at) > -0.14f - length) return;
    std::vector<Vec2> wave;
    for (float x = -length; x < length; x += 0.02f) {
      // The absolute sine makes a row of hanging scallops that meet in upward points.
      wave.push_back(at + Vec2(x, -0.028f * std::abs(std::sin(x * 17))));
    }
    Line(wave, 0.02f, Mix(theme.water[2], kWhite, 0.6f).WithAlpha(random.Float(0.35f, 0.8f)));
  }

  /// Wheat stands along the ridges between a field's furrows.
  void Crops() {
    // Rows run from the top down so that nearer wheat overlaps what is behind. Their spacing
    // matches the three furrows to a unit in the wash, and 7.1 sets them on the light ridges: 7.1
    // * 3 + 0.4 is 21.7, whose fraction less 0.5 is 0.2.
    for (float y = 7.1f; y > kMapPainted.min.y; y -= 1 / 3.f) {
      for (float x = kMapPainted.min.x; x < kMapPainted.max.x; x += 0.036f) {
        const Vec2 root(x, y);
        if (ground.To(Terrain::field, root) > -0.1f || ground.plot(root) < 0.75f) continue;
        if (std::min(ground.road(root), ground.To(Terrain::water, root) - 0.2f) < 0.2f) continue;
        const Vec2 reach{random.Float(-0.02f, 0.07f), random.Float(0.13f, 0.27f)};
        Blade(root, reach, 0.02f, Mix(kCropStalk, kTimber, random.Float(0, 0.4f)));
        Oval(root + reach * 0.9f, {0.022f, 0.052f},
             Mix(kCropEar, kCropStalk, random.Float(0, 0.45f)));
      }
    }
  }

  void Bridges(const MapLayout::Road& road) {
    constexpr float kPlank = 0.17f, kLanding = 0.3f;
    const std::vector<Vec2> line = SmoothCurve(road.Nodes(), false, kPlank);
    // The landing makes a bridge start 0.3 before the water or chasm does.
    const auto aloft = [&](Vec2 at) {
      return std::min(ground.To(Terrain::water, at), ground.To(Terrain::chasm, at)) < kLanding;
    };
    // Each pass takes one unbroken run of points over a gap, with `to` at the first point beyond
    // it or at the end. Runs of fewer than three points get no bridge.
    for (auto from = line.begin(); (from = std::find_if(from, line.end(), aloft)) != line.end();) {
      const auto to = std::find_if_not(from, line.end(), aloft);
      if (to - from > 2) Bridge({from, to}, road.shape.width / 2);
      from = to;
    }
  }

  void Bridge(std::span<const Vec2> line, float halfWidth) {
    // Butt caps end the deck and planks squarely; round ones would stick out past them.
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_BUTT);
    Line(line, 2 * halfWidth + 0.1f, theme.shade.WithAlpha(0.45f), {0.08f, -0.2f});
    Line(line, 2 * halfWidth, kTimberDark, {0, -0.08f});
    Line(line, 2 * halfWidth - 0.1f, kTimberDark);
    std::array<std::vector<Vec2>, 2> sides;
    for (size_t i = 0; i < line.size(); ++i) {
      const Vec2 aside = LeftOf(HeadingAt(line, i)) * halfWidth;
      const std::array plank = {line[i] + aside * random.Float(1, 1.07f),
                                line[i] - aside * random.Float(1, 1.07f)};
      const Color wood = Mix(kTimber, kTimberLight, random.Float(0.25f, 0.9f));
      // The dark stroke is 0.04 wider than the wood on it, which leaves a 0.02 seam along both
      // sides of the plank.
      Line(plank, 0.185f, kTimberDark, {0, -0.015f});
      Line(plank, 0.145f, wood);
      Line(plank, 0.025f, Mix(wood, kWhite, 0.22f), {-0.05f, 0.05f * std::abs(aside.x)});
      const std::array grain = {line[i] + aside * random.Float(-0.9f, 0),
                                line[i] + aside * random.Float(0, 0.9f)};
      Line(grain, 0.012f, kTimberDark.WithAlpha(0.25f), random.InCircle(0.04f));
      // The rails' paths are only gathered here and drawn after the loop, so that no plank covers
      // them.
      sides[0].push_back(line[i] + aside * 0.96f);
      sides[1].push_back(line[i] - aside * 0.96f);
    }
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    for (const std::vector<Vec2>& side : sides) Railing(side);
  }

  void Railing(std::span<const Vec2> side) {
    constexpr Vec2 kUp{0, 0.2f};
    Line(side, 0.07f, kTimberDark.WithAlpha(0.3f), {0.05f, -0.03f});
    Line(side, 0.11f, kTimberDark, kUp);
    Line(side, 0.06f, kTimberLight, kUp);
    // Posts stand about four points apart, with one at either end: 12 points make 3 gaps and posts
    // at 0, 3, 7 and 11. The side must not be empty, or `size() - 1` would wrap around.
    const size_t gaps = std::max<size_t>(1, side.size() / 4);
    for (size_t i = 0; i <= gaps; ++i) {
      const Vec2 foot = side[i * (side.size() - 1) / gaps];
      const std::array post = {foot, foot + kUp * 1.3f};
      Line(post, 0.15f, kTimberDark);
      Line(post, 0.095f, kTimber);
      Oval(post[1], {0.047f, 0.036f}, kTimberLight);
    }
  }

  const Ground& ground;
  const MapTheme& theme;
  cairo_t* canvas;
  RandomStream random;
};

}  // namespace

void DetailGround(const Ground& ground, cairo_t* canvas) { Detailer(ground, canvas).Paint(); }

}  // namespace tg
