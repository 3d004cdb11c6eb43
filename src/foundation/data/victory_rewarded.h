#pragma once

#include <vector>

#include "foundation/data/data_asset_base.h"
#include "foundation/data/game_level.h"
#include "foundation/data/gift.h"

namespace tg {

/// What winning a stage pays, from content/data/VictoryRewarded.yaml.
struct VictoryRewarded : DataAssetBase {
  static const VictoryRewarded& Instance();

  void Describe(Fields& fields);
  /// The gifts for a stage of the current world. The stars make no difference.
  std::vector<Gift> GetGifts(int stage, int stars, GameLevel gameLevel) const;

  std::vector<Gift> gifts;  ///< Their counts are multiplied by the stage's value.
};

}  // namespace tg
