#pragma once

#include <array>
#include <functional>
#include <vector>

#include "bake/image.h"
#include "bake/maps/noise.h"
#include "battle/map/map_layout.h"

namespace tg {

inline constexpr float kGroundPixelsPerUnit = 120;

/// A smooth function over the map, sampled once on a grid so that each pixel can afford to ask it.
class SampledField {
 public:
  SampledField() = default;
  explicit SampledField(const std::function<float(Vec2)>& function);

  float operator()(Vec2 point) const {
    const Vec2 at =
        glm::clamp((point - kCorner) * kPerUnit, Vec2(0), Vec2(kColumns, kRows) - 1.01f);
    const glm::ivec2 whole(at);
    const Vec2 t = at - Vec2(whole);
    const float* low = &samples[whole.y * kColumns + whole.x];
    return glm::mix(glm::mix(low[0], low[1], t.x), glm::mix(low[kColumns], low[kColumns + 1], t.x),
                    t.y);
  }

 private:
  static constexpr Vec2 kCorner{-10, -8};
  static constexpr float kPerUnit = 10;
  static constexpr int kColumns = 201, kRows = 161;

  std::vector<float> samples;
};

/// A map as its painters see it: how far each point is from each thing, negative within it.
struct Ground {
  using Terrain = MapLayout::Terrain;

  explicit Ground(const MapLayout& layout);

  float To(Terrain terrain, Vec2 point) const { return terrains[size_t(terrain)](point); }

  const MapLayout& layout;
  const MapTheme& theme;
  Noise noise;
  SampledField road;
  SampledField track;  ///< To the nearest road's centre line.
  SampledField plot;   ///< To the nearest placement's centre, in squashed units.
  SampledField gloom;  ///< From 0 in the open to 1 deep among trees.
  std::array<SampledField, size_t(Terrain::ice) + 1> terrains;
};

/// The ground's colours, pixel by pixel: turf, roads and patches.
Image WashGround(const Ground& ground);

/// Brush marks, tufts, flowers, pebbles, ripples, crops and bridges, on a canvas in world units.
void DetailGround(const Ground& ground, cairo_t* canvas);

}  // namespace tg
