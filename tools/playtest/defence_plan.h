#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "foundation/data/tower_id.h"
#include "platform/scene/component.h"

namespace tg {

class TowerPlacement;

/// A new tower, or the next level of one that stands.
struct Purchase {
  Handle<TowerPlacement> placement;
  TowerID kind = TowerID::none;
  int branch = 0;  ///< 0 for the plain levels.
  int price = 0;
};

/// What a player has made up his mind about before the battle: kinds he leaves out, and the
/// branch he always takes for a kind. Unless told, he builds every kind and takes the two
/// branches by turns.
struct TowerChoices {
  std::set<TowerID> without;
  std::map<TowerID, int> branch;  ///< 1 or 2.
};

/// Judges the battle's map as it stands: how well each road is covered, and where gold does the
/// most good. It goes by roads, ranges and prices, and knows nothing of the waves to come.
class DefencePlan {
 public:
  explicit DefencePlan(const TowerChoices& choices = {});

  /// What to buy or save up for next, among the placements that are `open` to a finger.
  std::optional<Purchase> NextPurchase(const std::function<bool(TowerPlacement&)>& open) const;

  /// The bosses and totems that can be hit and will never come by, the nearest first.
  static std::vector<Object*> Strongholds(Vec3 from);

  /// The gold's worth of the towers that shoot at a point.
  float FireAt(Vec3 point) const;
  /// The point of a land road within `range` of `from` where it pays best to hold enemies up.
  std::optional<Vec3> BestStand(Vec3 from, float range) const;

 private:
  struct Road {
    std::vector<Vec3> points;  ///< Evenly spaced.
    bool onlyShots = false;    ///< No squad can stand on it.
    float groundCover = 0, airCover = 0;
  };
  struct Tower {
    Vec3 position;
    TowerID kind;
    float range;
    int cost;
  };

  static Tower TowerOn(const TowerPlacement& placement);
  static float Cover(const Tower& tower, const Road& road);
  /// How much safer the roads are with `after` in place of `before`.
  float Gain(const Tower& before, const Tower& after) const;
  int CountOf(TowerID kind) const;
  TowerID KindFor(const TowerPlacement& placement) const;
  int BranchFor(const TowerPlacement& placement) const;

  /// The kinds of the battle that the player builds.
  std::vector<TowerID> KindsUsed() const;

  TowerChoices choices;
  std::vector<TowerPlacement*> placements;
  std::vector<Tower> towers;
  std::vector<Road> roads;
};

}  // namespace tg
