/*
 * Draws each tile with the sprite its name stands for, and finds the cell under a world point.
 * Cells are one unit wide in the object's space, and names without a sprite are passed over.
 */
#include "platform/render/tile_grid.h"

namespace tg {

void TileGrid::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprites", sprites);
}

void TileGrid::Draw(Painter& painter) {
  if (sprites.empty()) return;
  for (const auto& [cell, name] : tiles) {
    const auto sprite = sprites.find(name);
    if (sprite == sprites.end()) continue;
    const Vec2 centre = Vec2(cell.first, cell.second) + 0.5f;
    painter.Draw(*sprite->second, Affine::From(centre, 0, Vec2(1 / kArtUnits)), look);
  }
}

TileGrid::Cell TileGrid::CellAt(Vec2 world) const {
  // Floor keeps negatives right: -0.2 is in cell -1.
  return glm::floor(Owner().LocalToWorld().Inverse() * world);
}

std::string_view TileGrid::TileAt(Cell cell) const {
  const auto found = tiles.find({cell.x, cell.y});
  return found == tiles.end() ? std::string_view() : found->second;
}

}  // namespace tg
