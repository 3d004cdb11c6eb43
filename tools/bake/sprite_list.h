#pragma once

#include <set>
#include <string>

#include "bake/bakery.h"
#include "bake/cutout.h"

namespace tg {

/// Collects sprites.txt, which tells the game where each sprite lies. Its lines are
///   sheet FILE WIDTH HEIGHT KIND   (0 a large picture, 1 an atlas page that stays loaded,
///                                   2 one that goes with its scene)
///   sprite NAME FRAME QUAD UV-MIN UV-MAX SLICE   (on the last sheet named)
///   part DRAWING PART JOINT                      (after its sprite)
class SpriteList {
 public:
  void AddSheet(const std::string& file, glm::ivec2 pixels, bool atlas, bool kept = true);
  /// Adds a sprite whose top left pixel is at `corner` on the last sheet.
  void AddSprite(const std::string& name, const Cutout::Measures& measures, glm::ivec2 corner);
  void AddPart(const Cutout& cutout);
  void Write(Bakery& bakery) const;

 private:
  std::string text;
  std::set<std::string> names;
  Vec2 sheetPixels{0};
};

}  // namespace tg
