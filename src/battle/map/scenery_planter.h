#pragma once

#include <vector>

#include "battle/map/map_layout.h"
#include "platform/scene/random.h"

namespace tg {

/// Turns the scenery entries of a map file into props. What the author places stands exactly
/// there; what is scattered keeps off the rest of the layout and hides none of the fighting.
class SceneryPlanter {
 public:
  SceneryPlanter(const MapLayout& layout, const MapStyles& styles);

  void Add(const Value& entry);

  /// Scatters the clumps, the border at `border` times its usual density, and the litter.
  std::vector<MapLayout::Prop> Finish(float border);

 private:
  using Mixture = std::vector<const SceneryKind*>;

  struct Clump {
    Mixture mixture;
    MapShape shape;
    float density = 1;
  };

  /// A group of the theme's, or one kind; empty if there is neither of that name.
  Mixture MixtureNamed(const std::string& name) const;
  void AddLanterns(const MapLayout::Road& road);
  /// Tries `density` spots for each square unit of `area`, of those that are `wanted`.
  void Scatter(const Mixture& mixture, const Box& area, float density, auto wanted);
  bool IsCrowded(const MapLayout::Prop& prop) const;
  bool SuitsTheGround(const MapLayout::Prop& prop) const;
  bool IsInTheWay(const MapLayout::Prop& prop) const;

  const MapLayout& layout;
  const MapStyles& styles;
  RandomStream random;
  std::vector<MapLayout::Prop> props;
  size_t placedByHand = 0;
  std::vector<Clump> clumps;
  std::vector<Vec2> clearings;
};

}  // namespace tg
