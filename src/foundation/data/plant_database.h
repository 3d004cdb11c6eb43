#pragma once

#include <compare>

#include "foundation/data/plant_id.h"
#include "foundation/data/record.h"

namespace tg {

/// A crop for the farm plots.
struct PlantDatabase : Record {
  void Describe(Fields& fields) override;
  std::strong_ordering CompareTo(const PlantDatabase& other) const {
    return timeGrow <=> other.timeGrow;
  }

  PlantID plantID = PlantID::none;
  std::string plantName;
  const Template* source = nullptr;
  const Sprite* iconSeed = nullptr;
  int timeGrow = 0;          ///< In seconds.
  int price = 0, bonus = 0;  ///< The battle gold to plant it, and for its harvest.
};

}  // namespace tg
