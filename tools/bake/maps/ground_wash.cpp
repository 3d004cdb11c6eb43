/*
 * Works out the ground's base colour for one pixel at a time, from the distance fields and noise
 * alone. Constructing a `Wash` samples the shared noise and then runs the layers in a fixed order,
 * each blending its paint over the colour so far, and `Pixel` turns the result into opaque bytes.
 * Turf has to come first because it sets the colour outright. The order also settles what covers
 * what: water hides ice, and a chasm hides both. Layers for single terrains return early where the
 * point is too far away to be touched.
 */
#include <algorithm>

#include "bake/maps/ground.h"

namespace tg {
namespace {

using Terrain = MapLayout::Terrain;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The colour at `tone`, from the ramp's dark end at 0 to its light end at 1.
Vec3 Rgb(const MapTheme::Ramp& ramp, float tone) {
  // The tone is doubled to choose a half of the ramp: 0.75 becomes 1.5, midway between the middle
  // and light colours.
  const float t = std::clamp(tone, 0.f, 1.f) * 2;
  return t < 1 ? glm::mix(Rgb(ramp[0]), Rgb(ramp[1]), t)
               : glm::mix(Rgb(ramp[1]), Rgb(ramp[2]), t - 1);
}

/// 1 where `distance` is negative and 0 where it is positive, blurred over `soft` either way.
float Within(float distance, float soft = 0.008f) {
  // The edge itself gives 0.5, and half of `soft` outside it gives about 0.16. Negating the
  // distance gives the complement, which the layers use to mean "outside". `soft` must not be
  // zero.
  const float t = std::clamp(0.5f - distance / (2 * soft), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// Works out the colour of one point, layer upon layer. The light comes from the upper left, so
/// whatever is sunken shows a bank along its upper edge.
class Wash {
 public:
  // Separate frequencies and offsets draw differing patterns from one noise: `broad` changes
  // slowly over the map, `fine` quickly.
  Wash(const Ground& ground, Vec2 point)
      : ground(ground),
        theme(ground.theme),
        at(point),
        broad(Sample({0.15f, 0.21f}, 3)),
        mottle(Sample({0.5f, 0.85f}, 7)),
        fine(Sample({2.3f, 3.4f}, 11)),
        fringe(0.035f * fine + 0.04f * theme.grass * Sample({13, 4}, 5)) {
    Turf();
    Field();
    Cliff();
    Road();
    Paving();
    Ice();
    Water();
    Chasm();
    Vignette();
  }

  Image::Pixel Pixel() const {
    // Adding 0.5 rounds to the nearest byte; the clamp before it keeps the largest value at 255.5,
    // which still truncates to 255.
    const Vec3 bytes = glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f;
    return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), 255};
  }

 private:
  float Sample(Vec2 frequency, float offset) const { return ground.noise(at * frequency + offset); }
  float To(Terrain terrain, Vec2 shift = Vec2(0)) const { return ground.To(terrain, at + shift); }
  void Lay(Vec3 paint, float cover) { colour = glm::mix(colour, paint, cover); }
  void Shade(float amount) { Lay(colour * glm::mix(Rgb(theme.shade), Vec3(1), 0.3f), amount); }

  Vec3 TurfColour(float lift) const {
    // Smooth noise is cut at three levels into patches with crisp edges. A value of 0.8 passes
    // both upper levels, so `steps` is 1.7 and the tone rises by about 0.19.
    const float patches = mottle + 0.5f * broad + 3.2f * fringe;
    const float steps = Within(0.3f - patches, 0.05f) + 0.7f * Within(0.72f - patches, 0.05f) -
                        Within(patches + 0.36f, 0.05f);
    return Rgb(theme.turf, 0.54f + lift + 0.17f * broad + 0.05f * mottle + 0.11f * steps);
  }

  void Turf() {
    const float gloom = ground.gloom(at);
    // Falls to 0 at 1.3 units from a road, so turf is lighter near the roads.
    const float open = Within(ground.road(at) - 0.5f, 0.8f);
    colour = TurfColour(0.14f * open - 0.3f * gloom + 0.16f * Within(To(Terrain::flowers), 0.4f));
    Shade(0.13f * Within(0.2f - gloom + 2 * fringe, 0.03f) + 0.3f * gloom);
    // Trodden ground around a placement, out to about 0.68 in the plot field's squashed units.
    const float worn = ground.plot(at) - 0.68f + 0.08f * mottle + 2 * fringe;
    Lay(Rgb(theme.road, 0.45f), 0.34f * Within(worn, 0.02f));
  }

  void Field() {
    const float distance = To(Terrain::field) + fringe;
    if (distance > 0.1f) return;
    Shade(0.3f * Within(distance - 0.06f));
    // Runs from -0.5 to 0.5 three times to a unit: the soil is darkest below about -0.28 and
    // lightest above 0.12. `Crops` plants its rows by the same spacing.
    const float furrow = glm::fract(at.y * 3 + 0.05f * fine + 0.4f) - 0.5f;
    const Vec3 soil = Rgb(theme.road, 0.12f + 0.1f * mottle + 0.22f * Within(-furrow, 0.12f));
    Lay(soil * (0.84f - 0.2f * Within(furrow + 0.28f, 0.07f)), Within(distance));
  }

  void Cliff() {
    constexpr Vec2 kDown{0, -MapLayout::kCliffHeight};
    if (To(Terrain::cliff) > 0.6f) return;
    // Looks up and to the left for the cliff, so its shadow falls to the lower right.
    Shade(0.45f * Within(To(Terrain::cliff, {-0.2f, 0.16f}) + fringe, 0.05f));

    const Stone stone(at * Vec2(2.7f, 1.35f) + 0.06f * fine);
    const float foot = To(Terrain::cliff) + 0.12f * (stone.tone - 0.5f);
    // The flat top is where both this point and the one a cliff's height below lie inside the
    // outline. What is left between `foot` and `top` shows the face.
    const float top = std::max(To(Terrain::cliff), To(Terrain::cliff, kDown)) + 1.3f * fringe;
    const float facet = Within(stone.fromMiddle.x - 0.4f * stone.fromMiddle.y, 0.03f);
    const float height = std::clamp(-foot / MapLayout::kCliffHeight, 0.f, 1.f);
    Vec3 face = Rgb(theme.rock, 0.08f + 0.24f * stone.tone + 0.17f * facet + 0.32f * height);
    face *= 1 - 0.36f * Within(std::min(stone.toEdge - 0.025f, -foot - 0.02f), 0.015f);
    Lay(face, Within(foot));
    Shade(0.5f * Within(top - 0.08f, 0.02f) * Within(foot));
    Lay(TurfColour(0.12f + 0.25f * Within(-top - 0.06f, 0.02f) - 0.3f * ground.gloom(at)),
        Within(top));
  }

  void Road() {
    // Roads and dirt merge into one shape through the smaller distance. Asking with a shift tells
    // whether a neighbouring point is still on it.
    const auto edgeAt = [&](Vec2 shift) {
      return std::min(ground.road(at + shift), To(Terrain::dirt, shift)) + 0.06f * mottle + fringe;
    };
    const float edge = edgeAt({0, 0});
    if (edge > 0.2f) return;
    Lay(Rgb(theme.turf, 0.2f), 0.55f * Within(edge - 0.06f - 0.03f * fine));

    const float blotches = Sample({1.3f, 2.4f}, 2) + 0.25f * fine;
    float tone = 0.42f + 0.08f * broad + 0.2f * Within(edge + 0.2f + 0.06f * fine, 0.02f) +
                 0.12f * Within(0.3f - blotches, 0.04f) - 0.08f * Within(blotches + 0.45f, 0.04f);
    // Distance to the centre line is the same on both sides, so one formula gives a pair of ruts,
    // 0.25 to the left and right.
    const float rut = std::abs(ground.track(at) - 0.25f + 0.03f * mottle + 0.012f * fine);
    // Where the noise falls to -0.8 the width is -0.014, and the rut breaks off for a stretch.
    const float rutWidth = 0.022f + 0.045f * Sample({0.8f, 0.8f}, 9);
    tone -= 0.17f * Within(rut - rutWidth, 0.012f);
    // Darkens road whose neighbour to the upper left is off it, which makes the surface look
    // sunken.
    tone -= 0.14f * Within(-edgeAt({-0.07f, 0.17f}), 0.03f);
    Lay(Rgb(theme.road, tone), Within(edge));
    Lay(Rgb(theme.road, 0) * 0.92f, 0.85f * Within(edge) * Within(-edgeAt({-0.025f, 0.075f})));
  }

  void Paving() {
    if (To(Terrain::paving) > 0.3f) return;
    constexpr Vec2 kStones{3.1f, 4.3f};
    // The test below uses the stone's middle, scaled back to map units, so that all pixels of a
    // stone agree. A tone of 1 needs a middle 0.28 inside the paving, while a tone of 0 may lie
    // 0.02 outside.
    const Stone stone(at * kStones);
    // Whole stones go missing toward the edge.
    if (To(Terrain::paving, -stone.fromMiddle / kStones) > 0.02f - 0.3f * stone.tone * stone.tone)
      return;
    const float rounded = std::min(stone.toEdge, 0.5f * (0.72f - glm::length(stone.fromMiddle)));
    // Only the rim is bevelled: lighter toward the upper left, darker toward the lower right.
    const float bevel =
        Within(rounded - 0.12f, 0.03f) * (stone.fromMiddle.y - stone.fromMiddle.x / 2);
    Lay(Rgb(theme.road, 0.05f), 0.75f * Within(-rounded, 0.02f));
    Lay(glm::mix(Rgb(theme.rock, 0.62f + 0.22f * glm::fract(stone.tone * 7) + 0.5f * bevel),
                 Rgb(theme.road, 0.7f), 0.35f),
        Within(0.045f - rounded, 0.02f));
  }

  /// Ice lies over a road, which shows through it.
  void Ice() {
    const float wobble = 0.17f * mottle + 0.06f * fine;
    const float edge = To(Terrain::ice) + wobble;
    if (edge > 0.15f) return;
    Lay(Rgb(theme.turf, 1), 0.8f * Within(edge - 0.09f - 0.03f * fine));
    // The noise is sampled along the diagonals, quickly across and slowly along, which draws it
    // out into slanting streaks.
    const float sheen = ground.noise({(at.x - at.y) * 1.3f, (at.x + at.y) * 0.12f});
    Vec3 ice = Rgb(theme.water, 0.95f + 0.3f * std::max(edge, -1.2f) + 0.1f * mottle);
    ice = glm::mix(ice, Vec3(1), 0.3f + 0.2f * Within(0.3f - sheen, 0.04f));
    const Stone floe(at * Vec2(0.8f, 1.15f) + 0.05f * fine);
    ice = glm::mix(ice, Vec3(1), 0.6f * Within(floe.toEdge - 0.004f - 0.014f * mottle, 0.006f));
    ice *= 1 - 0.13f * Within(-To(Terrain::ice, {-0.03f, 0.09f}) - wobble);
    // Over a road the ice covers at most 70%.
    Lay(ice, Within(edge) * (1 - 0.3f * Within(ground.road(at) + fringe, 0.04f)));
  }

  void Water() {
    const float wobble = 0.09f * mottle + 0.018f * fine;
    const float edge = To(Terrain::water) + wobble;
    if (edge > 0.45f) return;
    const float beach = edge - 0.17f - 0.1f * broad + fringe;
    const float offRoad = Within(-ground.road(at), 0.05f);
    Lay(Rgb(theme.turf, 0.2f), 0.45f * Within(beach - 0.05f) * offRoad);
    Lay(Rgb(theme.shore) * (1 + 0.04f * fine - 0.17f * Within(edge - 0.05f, 0.015f)),
        Within(beach));

    const float depth = -edge + 0.07f * Sample({1.1f, 3}, 4);
    // Two narrow steps and one wide one darken the water with depth: at 0.6 the first two count in
    // full and the third not yet, for 0.44.
    const float deep = 0.24f * Within(0.2f - depth, 0.03f) + 0.2f * Within(0.48f - depth, 0.05f) +
                       0.3f * Within(1.0f - depth, 0.4f);
    // The absolute value is near 0 only where the noise changes sign, which traces thin winding
    // lines.
    const float glints = std::abs(Sample({1.2f, 3.2f}, 13));
    Vec3 water = Rgb(theme.water, 0.95f - deep + 0.09f * Within(glints - 0.05f, 0.04f));
    const float bank = To(Terrain::water, {-0.02f, 0.12f}) + wobble;
    water *= 1 - 0.2f * Within(-bank - 0.14f, 0.03f);
    // Foam follows both the outline and the foot of the bank. The bank is painted after it and
    // hides the part that falls there.
    water = glm::mix(water, Vec3(1), 0.6f * Within(-std::max(edge, bank) - 0.025f - 0.025f * fine));
    water = glm::mix(water, Rgb(theme.shore) * (0.58f + 0.05f * fine), Within(-bank));
    Lay(water, Within(edge));
  }

  void Chasm() {
    if (To(Terrain::chasm) > 0.45f) return;
    const Stone stone(at * Vec2(2.7f, 1.1f) + 0.06f * fine);
    const float edge = To(Terrain::chasm) + 0.14f * mottle + 0.07f * fine + fringe;
    Lay(Rgb(theme.rock, 0.75f + 0.2f * fine), Within(edge - 0.07f));
    // Rock shows where the point 0.8 higher is outside the chasm, and fades into the dark farther
    // down.
    const float wall = Within(-To(Terrain::chasm, {0, 0.8f}) - 0.25f * (stone.tone - 0.5f), 0.45f);
    const Vec3 rock =
        Rgb(theme.rock, 0.4f * stone.tone) * (1 - 0.35f * Within(stone.toEdge - 0.03f, 0.02f));
    Lay(glm::mix(Rgb(theme.shade) * 0.5f, rock, std::max(wall, 0.7f * Within(-edge - 0.1f, 0.25f))),
        Within(edge));
  }

  void Vignette() {
    const Vec2 outward = at / Vec2(9.5f, 6.6f);
    // This is 1 on an ellipse 9.5 by 6.6 from the middle. Inside it red and green are raised, by
    // 3.5% and about 2.5% at the centre; the darkening starts at 0.3 and is full at 2.
    const float far = glm::dot(outward, outward);
    colour *= 1.f + 0.035f * (1 - far) * Vec3(1, 0.7f, 0);
    Shade(0.34f * Within(1.15f - far, 0.85f));
  }

  // Members are initialised in the order they stand here. `Sample` reads `ground` and `at`, and
  // `fringe` reads `fine` and `theme`, so those must stay above what uses them.
  const Ground& ground;
  const MapTheme& theme;
  const Vec2 at;
  const float broad, mottle, fine;
  const float fringe;  ///< Added to a distance, it frays the edge into blades of grass.
  Vec3 colour{0};
};

}  // namespace

Image WashGround(const Ground& ground) {
  Image image(glm::round(kMapPainted.Size() * kGroundPixelsPerUnit));
  const Vec2 topLeft(kMapPainted.min.x, kMapPainted.max.y);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      // The halves aim at pixel centres, and y is negated because rows run down while the map's y
      // runs up.
      const Vec2 point = topLeft + Vec2(x + 0.5f, -y - 0.5f) / kGroundPixelsPerUnit;
      image.At(x, y) = Wash(ground, point).Pixel();
    }
  }
  return image;
}

}  // namespace tg
