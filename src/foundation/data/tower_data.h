#pragma once

#include "foundation/data/data_asset_base.h"

namespace tg {

class Fields;

/// The numbers of a tower at one level.
struct TowerData : DataAssetBase {
  void Describe(Fields& fields);

  int price = 0;  ///< The battle gold to build, or to upgrade to, this level.
  float range = 0;
  float damage = 0;
  float timeAttack = 0;  ///< Seconds between attacks.
};

}  // namespace tg
