#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace tg {

class Fields;

/// A sprite that turns for ever in front of a piece of scenery: a windmill's sails.
struct Rotor {
  void Describe(Fields& fields);

  std::string sprite;
  Vec2 at{0};
  float degreesPerSecond = 0;
};

/// One kind of tree, rock or building, as content/data/Scenery.yaml lists it under its name.
struct SceneryKind {
  /// Where scattering may put it.
  enum class Habitat { land, shore, water };

  void Describe(Fields& fields);

  std::string sprite;
  float radius = 0;  ///< Of the ground that it takes up.
  float height = 0;
  bool solid = false;  ///< Allies walk around it.
  bool flat = false;   ///< It is painted into the ground picture.
  bool sways = false;
  Habitat habitat = Habitat::land;
  std::optional<Rotor> rotor;
};

/// The colours and the growth of one landscape, from content/data/MapThemes.yaml.
struct MapTheme {
  using Ramp = std::array<Color, 3>;  ///< Dark, middle and light.

  void Describe(Fields& fields);

  std::string ambience;  ///< The sound that loops behind the battle.
  Ramp turf, road, water, rock;
  Color shore, shade, tuft;
  std::vector<Color> flowers;
  float grass = 1;  ///< From 0 for bare snow or stone to 1 for turf with tufts and bladed edges.
  /// Mixtures of scenery kinds by name. "border" rings every map, and "litter" is strewn over it.
  std::map<std::string, std::vector<std::string>> groups;
};

/// What all maps draw on.
struct MapStyles {
  std::map<std::string, MapTheme> themes;
  std::map<std::string, SceneryKind> scenery;
};

}  // namespace tg
