#pragma once

#include <compare>
#include <string>

namespace tg {

/// One stage's map: a file content/maps/world<world>/<stage>.yaml.
struct MapDatabase {
  std::strong_ordering CompareTo(const MapDatabase& other) const { return stage <=> other.stage; }

  int world = 0, stage = 0;
  std::string source;  ///< The file's content name, as in "maps/world1/03".
};

}  // namespace tg
