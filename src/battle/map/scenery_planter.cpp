/*
 * Gathers props in one list: lanterns on construction, placed props as `Add` reads them, then in
 * `Finish` the clumps, the border and the litter. A scattered prop must fit in with those already
 * listed, so the earlier ones win. The random draws share one stream seeded by the layout, so the
 * order of entries and draws shapes the result. `Finish` comes last and once, because it moves the
 * list out.
 */
#include "battle/map/scenery_planter.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/fields.h"

namespace tg {
namespace {

using Prop = MapLayout::Prop;
using Terrain = MapLayout::Terrain;

constexpr float kClumpTries = 7, kBorderTries = 8, kLitterTries = 0.55f;
constexpr float kClearingRadius = 0.75f;
/// The lanterns stand as far before a road's end as its end marker does.
constexpr float kLanternsBeforeEnd = 2;

float RadiusOf(const Prop& prop) { return prop.kind->radius * prop.scale; }

/// The middle of what a prop hides of the ground behind it.
Vec2 CrownOf(const Prop& prop) {
  // At scale 1, a height of 2 and a radius of 0.5 put the crown 1.5 above the foot.
  return prop.position + Vec2(0, std::max(0.f, prop.kind->height * prop.scale - RadiusOf(prop)));
}

}  // namespace

SceneryPlanter::SceneryPlanter(const MapLayout& layout, const MapStyles& styles)
    : layout(layout), styles(styles), random(layout.seed), clearings(layout.objectPositions) {
  for (const MapLayout::Placement& placement : layout.placements) {
    clearings.push_back(placement.position);
  }
  clearings.insert(clearings.end(), layout.heroPoints.begin(), layout.heroPoints.end());
  for (const MapLayout::Road& road : layout.roads) {
    if (road.lanterns) AddLanterns(road);
  }
}

SceneryPlanter::Mixture SceneryPlanter::MixtureNamed(const std::string& name) const {
  const auto group = layout.theme->groups.find(name);
  if (group == layout.theme->groups.end()) {
    // An unknown name is left to the caller: `Add` fails on the empty mixture, while `Scatter`
    // plants nothing.
    return styles.scenery.contains(name) ? Mixture{&styles.scenery.at(name)} : Mixture{};
  }
  Mixture mixture;
  for (const std::string& kind : group->second) {
    if (!styles.scenery.contains(kind)) Fail("the theme's {} have an unknown '{}'", name, kind);
    mixture.push_back(&styles.scenery.at(kind));
  }
  return mixture;
}

void SceneryPlanter::AddLanterns(const MapLayout::Road& road) {
  const std::vector<Vec2>& nodes = road.Nodes();
  const int steps = int(std::round(kLanternsBeforeEnd / MapShape::kSpacing));
  int i = std::max(0, int(nodes.size()) - 1 - steps);
  while (i > 0 && !kMapPlay.Contains(nodes[i])) --i;

  const Vec2 aside = LeftOf(HeadingAt(nodes, i)) * (road.shape.width / 2 + 0.16f);
  for (const Vec2 at : {nodes[i] + aside, nodes[i] - aside}) {
    // Where roads end close together, the lanterns of the first road serve the others too.
    const auto shared = [&](const Prop& other) { return glm::distance(other.position, at) < 0.8f; };
    if (std::ranges::any_of(props, shared)) continue;
    props.push_back({&styles.scenery.at("lantern"), at, 1, at.x > nodes[i].x + 0.3f});
  }
}

void SceneryPlanter::Add(const Value& entry) {
  Fields fields(entry);
  fields.Check(!entry.Entries().empty(), "scenery starts with its kind");
  const Value points = *fields.Take(entry.Entries()[0].Key());
  const Mixture mixture = MixtureNamed(points.Key());
  if (mixture.empty()) entry.Fail("'{}' is no kind of scenery or group of them", points.Key());

  const bool single = !points.Items().empty() && points.Items()[0].IsScalar();
  float every = 0;
  fields.Optional("every", every);
  // A lone point is one prop, or a clump if it has a `width`. A list of points is a clump, unless
  // a positive `every` makes it a row along the curve through them.
  if (every <= 0 && (!single || entry.Find("width"))) {
    Clump& clump = clumps.emplace_back(Clump{mixture, ReadShape(points, fields)});
    fields.Optional("density", clump.density);
  } else {
    Prop prop{};
    fields.Optional("scale", prop.scale);
    fields.Optional("flipped", prop.flipped);
    for (const Vec2 at : single ? std::vector{points.As<Vec2>()}
                                : SmoothCurve(points.As<std::vector<Vec2>>(), false, every)) {
      prop.kind = mixture[random.Int(0, int(mixture.size()))];
      prop.position = at;
      props.push_back(prop);
    }
  }
  fields.Finish();
}

void SceneryPlanter::Scatter(const Mixture& mixture, const Box& area, float density, auto wanted) {
  if (mixture.empty()) return;
  // A clump with bounds of 4 by 3 and density 1 gets 4 * 3 * 7 = 84 tries. A refused try is not
  // repeated, yet it has used up its draws for kind, x, y and scale.
  for (int tries = int(area.Size().x * area.Size().y * density); tries > 0; --tries) {
    const Prop prop{mixture[random.Int(0, int(mixture.size()))],
                    {random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)},
                    random.Float(0.85f, 1.12f)};
    if (wanted(prop.position) && !IsCrowded(prop) && SuitsTheGround(prop) && !IsInTheWay(prop)) {
      props.push_back(prop);
    }
  }
}

bool SceneryPlanter::IsCrowded(const Prop& prop) const {
  for (size_t i = 0; i < props.size(); ++i) {
    const Prop& other = props[i];
    const float room = RadiusOf(prop) + RadiusOf(other);
    const Vec2 offset = (prop.position - other.position) / Vec2(1, MapShape::kSquash);
    if (glm::dot(offset, offset) < room * room) return true;
    // A scattered prop that stands lower on the map must also keep its crown off the foot of one
    // placed by hand, or it would hide it.
    if (i < placedByHand && offset.y < 0 && glm::distance(CrownOf(prop), other.position) < room) {
      return true;
    }
  }
  return false;
}

bool SceneryPlanter::SuitsTheGround(const Prop& prop) const {
  const Vec2 at = prop.position;
  const float margin = RadiusOf(prop) * MapShape::kSquash;
  const float water = layout.DistanceTo(Terrain::water, at);
  // Distances are negative inside a terrain, so a water plant needs its whole margin within the
  // water, while a shore plant may stand on either side of the edge.
  if (prop.kind->habitat == SceneryKind::Habitat::water) return water < -margin - 0.15f;
  if (prop.kind->habitat == SceneryKind::Habitat::shore) return std::abs(water) < 0.22f;
  if (water < margin + 0.15f) return false;

  for (const Terrain terrain :
       {Terrain::field, Terrain::dirt, Terrain::paving, Terrain::chasm, Terrain::ice}) {
    if (layout.DistanceTo(terrain, at) < margin) return false;
  }
  const float cliff = layout.DistanceTo(Terrain::cliff, at);
  // On top of a cliff, the ground `kCliffHeight` further down must belong to the cliff as well.
  // That keeps props off the strip along its lower edge.
  const float brink = layout.DistanceTo(Terrain::cliff, at - Vec2(0, MapLayout::kCliffHeight));
  return cliff > 0.1f || std::max(cliff, brink) < -0.15f;
}

bool SceneryPlanter::IsInTheWay(const Prop& prop) const {
  const float radius = RadiusOf(prop);
  // Foot and crown are both tested, so that a tall prop below a road does not cover it. With a
  // radius of 0.5 each must be 1.25 from a clearing and 0.58 from a road.
  for (const Vec2 at : {prop.position, CrownOf(prop)}) {
    for (const Vec2 clearing : clearings) {
      if (glm::distance(at, clearing) < radius + kClearingRadius) return true;
    }
    for (const MapLayout::Road& road : layout.roads) {
      if (road.shape.Distance(at) < radius + 0.08f) return true;
    }
  }
  return false;
}

std::vector<Prop> SceneryPlanter::Finish(float border) {
  // `IsCrowded` tells placed props from scattered ones by this count, so it is taken before the
  // first `Scatter`.
  placedByHand = props.size();
  for (const Clump& clump : clumps) {
    Scatter(clump.mixture, clump.shape.Bounds(), kClumpTries * clump.density,
            [&](Vec2 at) { return clump.shape.Distance(at) < 0; });
  }

  // Trees below the picture reach up into it. The edge of the wood swings in and out.
  const Box ground{kMapPainted.min - Vec2(0, 0.7f), kMapPainted.max};
  const float phase = random.Float(0, 100);
  Scatter(MixtureNamed("border"), ground, kBorderTries * border, [&](Vec2 at) {
    // The swing stays within 0.55 either way, so the upper edge of the wood lies between 3.4 and
    // 4.5.
    const float swing =
        0.35f * std::sin(at.x * 0.8f + phase) + 0.2f * std::sin(at.x * 1.9f - phase);
    return at.y > 3.95f + swing || at.y < -5.5f + swing ||
           std::abs(at.x) > 8.85f + 0.45f * std::sin(at.y * 1.1f + phase);
  });
  Scatter(MixtureNamed("litter"), kMapPainted, kLitterTries, [](Vec2) { return true; });

  // Props higher on the map come first; those at the same height keep the order in which they were
  // added.
  std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
  return std::move(props);
}

}  // namespace tg
