/*
 * Turns a map layout into grids of distances and shade that can be looked up at any point. The
 * loops over shapes, placements and props run once for each of 201 by 161 samples, and later
 * lookups only blend four neighbours. Roads and patches are first sorted into lists by terrain,
 * then each list becomes a field.
 */
#include "bake/maps/ground.h"

#include <algorithm>

namespace tg {
namespace {

// The cap on distances, and the answer everywhere for a terrain that has no shapes.
constexpr float kFar = 20;

SampledField DistanceField(const std::vector<MapShape>& shapes, bool toCentreLine = false) {
  return SampledField([&](Vec2 point) {
    float distance = kFar;
    for (const MapShape& shape : shapes) {
      // Half the width moves the zero from the edge to the middle: inside a road 1 wide, -0.5
      // becomes 0.
      distance = std::min(distance, shape.Distance(point) + (toCentreLine ? shape.width / 2 : 0));
    }
    return distance;
  });
}

}  // namespace

SampledField::SampledField(const std::function<float(Vec2)>& function) {
  for (int y = 0; y < kRows; ++y) {
    // x runs fastest, as the lookup's indexing expects.
    for (int x = 0; x < kColumns; ++x) samples.push_back(function(kCorner + Vec2(x, y) / kPerUnit));
  }
}

Ground::Ground(const MapLayout& layout) : layout(layout), theme(*layout.theme), noise(layout.seed) {
  std::vector<MapShape> roads;
  std::array<std::vector<MapShape>, std::tuple_size_v<decltype(terrains)>> patches;
  for (const MapLayout::Road& each : layout.roads) {
    if (each.kind != PathType::road) continue;
    roads.push_back(each.shape);
    if (each.paved) patches[size_t(Terrain::paving)].push_back(roads.back());
  }
  for (const auto& [terrain, shape] : layout.patches) {
    patches[size_t(terrain)].push_back(shape);
  }
  road = DistanceField(roads);
  track = DistanceField(roads, true);
  for (size_t i = 0; i < patches.size(); ++i) terrains[i] = DistanceField(patches[i]);

  plot = SampledField([&](Vec2 point) {
    float distance = kFar;
    for (const MapLayout::Placement& placement : layout.placements) {
      // A step of 0.6 up or down counts as much as 1 sideways.
      distance = std::min(distance, glm::length((point - placement.position) / Vec2(1, 0.6f)));
    }
    return distance;
  });
  gloom = SampledField([&](Vec2 point) {
    float light = 1;
    for (const MapLayout::Prop& prop : layout.scenery) {
      const Vec2 offset = (point - prop.position - Vec2(0.12f, 0)) / Vec2(1, MapShape::kSquash);
      const float reach = prop.kind->radius + 0.55f * prop.kind->height;
      const float near = 1 - glm::dot(offset, offset) / (reach * reach);
      // Shadows multiply, so overlaps deepen without passing 1: one at its centre leaves 0.6 of
      // the light, two leave 0.36, a gloom of 0.64.
      if (near > 0 && !prop.kind->flat) light *= 1 - 0.4f * near * near;
    }
    return 1 - light;
  });
}

}  // namespace tg
