#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/renderer.h"

namespace tg {

/// Named tiles on a grid of square cells, one unit wide, with a corner at its object. Tiles whose
/// name has a sprite are drawn.
class TileGrid : public Renderer {
 public:
  using Cell = glm::ivec2;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  Cell CellAt(Vec2 world) const;
  Vec2 CellCenter(Cell cell) const { return Owner().LocalToWorld() * (Vec2(cell) + 0.5f); }

  /// Empty where there is no tile.
  std::string_view TileAt(Cell cell) const;
  void SetTile(Cell cell, std::string name) { tiles[{cell.x, cell.y}] = std::move(name); }

 private:
  std::map<std::pair<int, int>, std::string> tiles;
  std::map<std::string, const Sprite*> sprites;
};

}  // namespace tg
