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
struct TowerData;

/// A new tower, or the next level of one that stands.
struct Purchase {
  Handle<TowerPlacement> placement;
  TowerID kind = TowerID::none;
  int branch = 0;  ///< 0 for the plain levels.
  int price = 0;
};

/// What a player has made up his mind about before the battle: kinds he leaves out, the branch he
/// always takes for a kind, and a kind of which he brings one tower to its top and into its branch
/// as soon as he has one of every kind. Unless told, he builds every kind, spreads his gold by the
/// cover it buys, and picks each tower's branch by what the battle sends (`Threats`).
struct TowerChoices {
  std::set<TowerID> without;
  std::map<TowerID, int> branch;  ///< 1 or 2.
  TowerID rush = TowerID::none;
};

/// What a player knows of the enemies that a battle sends: every one he has seen on the field, and
/// those that the markers of the next wave show. Of each he knows what the field and the
/// encyclopedia tell: whether it flies, whether arrows and cannon balls bounce off it, whether it
/// is a boss, and its health and blows.
class Threats {
 public:
  /// Counts the enemies on the field that it has not met before, and reads the markers.
  void Look();

  /// What an enemy is, for the choice of a branch.
  struct Traits {
    bool flies = false, armoured = false, boss = false;
    float health = 0;
    float blows = 0;  ///< Damage a second, of one that fights on the road.
  };
  static Traits Of(const Object& enemy);
  /// Counts enemies as seen, as the encyclopedia would tell of them.
  void Add(const Traits& enemy, int count = 1) { seen.Add(enemy, count); }

  /// Shares of the health that comes: of flyers, of armour, of the few big enemies (bosses among
  /// them) and of the crowds of small ones.
  float Air() const { return Total().Share(&Sum::air); }
  float Armour() const { return Total().Share(&Sum::armoured); }
  float Big() const { return Total().Share(&Sum::big); }
  float Crowds() const { return Total().Share(&Sum::small); }
  /// The mean damage a second of the enemies that fight on the road.
  float Blows() const;
  bool Bosses() const { return Total().bosses > 0; }

  /// The branch that answers these enemies best, for a kind.
  int BranchFor(TowerID kind) const;

 private:
  struct Sum {
    float health = 0, air = 0, armoured = 0, big = 0, small = 0;
    float fighters = 0, blows = 0;
    int bosses = 0;

    void Add(const Traits& enemy, int count);
    float Share(float Sum::*part) const { return health > 0 ? this->*part / health : 0; }
  };
  Sum Total() const;

  Sum seen, coming;
  std::set<std::pair<const Object*, int>> met;  ///< By the object and its life in the pool.
};

/// Judges the battle's map as it stands: how well each road is covered, and where gold does the
/// most good. It goes by roads, ranges and prices, and takes branches by the enemies it knows of.
class DefencePlan {
 public:
  explicit DefencePlan(const TowerChoices& choices = {}, const Threats& threats = {});

  /// How far from its turret's placement a robot is led to stand.
  static constexpr float kRobotStroll = 4;

  /// What to buy or save up for next, among the placements that are `open` to a finger.
  std::optional<Purchase> NextPurchase(const std::function<bool(TowerPlacement&)>& open) const;

  /// The bosses and totems that can be hit and will never come by, the nearest first.
  static std::vector<Object*> Strongholds(Vec3 from);

  /// The gold's worth of the towers that shoot at a point.
  float FireAt(Vec3 point) const;
  /// The point near `from` from which a robot's rockets do the most good.
  Vec3 RobotStand(Vec3 from) const;
  /// Whether a point is on a tower's placement.
  bool OnPlot(Vec3 point) const;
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
  /// What a placement takes next, if anything.
  const TowerData* NextOn(const TowerPlacement& placement, TowerID kind, int branch) const;
  /// The tower of the rushed kind that all gold goes to, until it has taken its branch.
  const TowerPlacement* Rushed() const;

  /// The kinds of the battle that the player builds.
  std::vector<TowerID> KindsUsed() const;

  /// The turret's first branch as the robot it becomes, at the stand it will walk to.
  Tower RobotFrom(const Tower& turret, int price) const;

  TowerChoices choices;
  Threats threats;
  std::vector<TowerPlacement*> placements;
  std::vector<Tower> towers;
  int robots = 0;
  std::vector<Road> roads;
};

}  // namespace tg
