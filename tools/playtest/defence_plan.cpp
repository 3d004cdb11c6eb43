#include "playtest/defence_plan.h"

#include <numbers>
#include <tuple>

#include "battle/combat/find_target.h"
#include "battle/map/map.h"
#include "battle/movement/path.h"
#include "battle/movement/path_movement.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/direct.h"
#include "battle/waves/direct_manager.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/allies/turret_robot.h"
#include "combatants/bosses/boss_controller.h"
#include "combatants/bosses/lightning_shield.h"
#include "combatants/enemies/enemy_data.h"
#include "combatants/enemies/enemy_take_damage.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/enemy_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_setup.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace tg {
namespace {

constexpr float kRoadStep = 0.4f;
constexpr Vec2 kHalfField{8.4f, 4.4f};  ///< Roads begin and end beyond it.
/// A tower's strength is taken to be its cost to this power: upgrades give less for the
/// gold than new towers, and so go to the best placements.
constexpr float kReturnOnGold = 0.55f;
/// The cover that a bare road counts as having. The smaller, the more a neglected road matters.
constexpr float kBareCover = 300;
constexpr size_t kStrongholdPoints = 10;
constexpr float kAirWeight = 0.4f;
constexpr float kSquadReach = 0.85f;  ///< The share of its range at which a squad is still of use.

bool IsSquad(TowerID kind) { return kind == TowerID::guard || kind == TowerID::wolf; }

bool HitsAir(TowerID kind) {
  return !IsSquad(kind) && kind != TowerID::turret && kind != TowerID::storm;
}

const TowerDatabase& RecordOf(TowerID kind) {
  return ResourcesData::Instance().GetTowerDatabase(kind);
}

/// What the turret's first branch becomes.
const TurretRobot_Data& Robot() {
  return *Template::Named("allies/robot").Prototype().Require<TurretRobot_Data>();
}

// The robot is worth its gold as the turret's second branch is at its first level, in the ratio
// of their damage a second.
float RobotStrength() {
  const TurretRobot_Data& robot = Robot();
  const TowerData& rival = *RecordOf(TowerID::turret).GetData(Tower_Data::kBranched, 2, 1);
  return (robot.Damage() / robot.TimeAttack()) / (rival.damage / rival.timeAttack);
}

bool IsRobot(const Object& ally) {
  return ally.IsActiveInScene() && ally.Get<TurretRobot_Data>() != nullptr;
}

// Enemies of less health come in crowds, and those of more are the few that a wave is built
// around. Blows are damage a second.
constexpr float kSmall = 150, kBig = 450, kHardBlows = 12;

}  // namespace

Threats::Traits Threats::Of(const Object& enemy) {
  const EnemyData& record = enemy.Require<Enemy_Data>()->Record();
  Traits traits{.flies = enemy.GetLayer() == LayerNamed("EnemyFly"),
                .armoured = enemy.Get<Enemy18_TakeDamage>() != nullptr,
                .boss = enemy.Get<Boss_Controller>() != nullptr,
                .health = record.maxHp};
  if (!traits.flies && record.timeAttack > 0) traits.blows = record.damage / record.timeAttack;
  return traits;
}

void Threats::Sum::Add(const Traits& enemy, int count) {
  const float health = enemy.health * static_cast<float>(count);
  this->health += health;
  if (enemy.flies) air += health;
  if (enemy.armoured) armoured += health;
  if (enemy.boss || enemy.health >= kBig) big += health;
  if (enemy.health < kSmall) small += health;
  bosses += enemy.boss ? count : 0;
  if (enemy.blows > 0) {
    fighters += static_cast<float>(count);
    blows += enemy.blows * static_cast<float>(count);
  }
}

void Threats::Look() {
  for (const Enemy_Data* enemy : Scene::Root().AllInChildren<Enemy_Data>()) {
    const Object& owner = enemy->Owner();
    if (owner.IsActiveInScene() && met.emplace(&owner, owner.Activations()).second)
      seen.Add(Of(owner), 1);
  }
  coming = {};
  if (!DirectManager::IsAction()) return;
  for (const Handle<Direct>& marker : DirectManager::Instance()->Markers()) {
    if (!marker) continue;
    for (const auto& [id, count] : marker->call.enemies) {
      if (const EnemyDatabase* record = ResourcesData::Instance().GetEnemyDatabase(id))
        coming.Add(Of(record->source->Prototype()), count);
    }
  }
}

Threats::Sum Threats::Total() const {
  Sum total = seen;
  total.health += coming.health;
  total.air += coming.air;
  total.armoured += coming.armoured;
  total.big += coming.big;
  total.small += coming.small;
  total.fighters += coming.fighters;
  total.blows += coming.blows;
  total.bosses += coming.bosses;
  return total;
}

float Threats::Blows() const {
  const Sum total = Total();
  return total.fighters > 0 ? total.blows / total.fighters : 0;
}

// What each branch is for:
// - archer and lance: the first poisons or chills, and shoots hardest, for the big ones and bosses
//   that outlive a hit; the second stuns or freezes, which holds up crowds.
// - guard: the first is tougher, for hard hitters; the second hits harder, for crowds.
// - wolf: the first freezes itself to heal, and holds out against crowds; the second is one
//   great wolf, for the big ones.
// - wizard and frost: the first puts decoys in the way of crowds; the second heals the troops and
//   heroes who hold hard hitters.
// - turret: the first walks off as a robot whose rockets pierce armour; the second rains
//   meteorites on crowds.
// - storm: the first rings itself with lightning, for crowds; the second sends great bolts at the
//   big ones.
int Threats::BranchFor(TowerID kind) const {
  const bool big = Big() + Armour() > Crowds() || Bosses();
  const bool hard = Blows() >= kHardBlows;
  switch (kind) {
    case TowerID::archer:
    case TowerID::lance:
      return big ? 1 : 2;
    case TowerID::storm:
    case TowerID::wolf:
      return big ? 2 : 1;
    case TowerID::guard:
      return hard ? 1 : 2;
    case TowerID::wizard:
    case TowerID::frost:
      return hard ? 2 : 1;
    case TowerID::turret:
      return Armour() > Air() && Armour() > Crowds() / 2 ? 1 : 2;
    default:
      return 1;
  }
}

DefencePlan::DefencePlan(const TowerChoices& choices, const Threats& threats)
    : choices(choices), threats(threats) {
  for (const auto& [name, placement] : Map::Instance()->allTowerPlacements) {
    if (!placement) continue;
    placements.push_back(placement);
    if (placement->data) towers.push_back(TowerOn(*placement));
  }
  // A robot covers the road as a turret does, from wherever it stands.
  const TowerDatabase& turret = RecordOf(TowerID::turret);
  int robotCost = 0;
  for (int level = 1; level <= Tower_Data::kTopLevel; ++level)
    robotCost += turret.GetData(level, 0, 0)->price;
  robotCost += turret.GetData(Tower_Data::kBranched, 1, 1)->price;
  for (const Ally_Controller* ally : Scene::Root().AllInChildren<Ally_Controller>()) {
    if (!IsRobot(ally->Owner())) continue;
    ++robots;
    towers.push_back({ally->Position(), TowerID::turret, Robot().Range(),
                      static_cast<int>(static_cast<float>(robotCost) * RobotStrength())});
  }
  for (const PathType type : {PathType::road, PathType::sea}) {
    for (const Lanes& lanes : Map::GetPaths()[static_cast<int>(type)]) {
      Road& road = roads.emplace_back();
      road.onlyShots = type == PathType::sea;
      size_t segment = 0;
      for (int i = 0; i * kRoadStep < lanes.front().Length(); ++i) {
        const Vec3 point = lanes.front().At(i * kRoadStep, segment);
        if (Box{-kHalfField, kHalfField}.Contains(point)) road.points.push_back(point);
      }
    }
  }
  // Each needs cover as a road of its own does.
  for (const Object* stronghold : Strongholds(Vec3(0)))
    roads.push_back({std::vector(kStrongholdPoints, stronghold->Position()), true});
  for (Road& road : roads) {
    for (const Tower& tower : towers) {
      road.groundCover += Cover(tower, road);
      if (HitsAir(tower.kind)) road.airCover += Cover(tower, road);
    }
  }
}

std::vector<Object*> DefencePlan::Strongholds(Vec3 from) {
  const auto staysPut = [](const Object& object) {
    return object.Get<LightningPile>() ||
           (object.Get<Boss_Controller>() && !object.Get<PathMovement>());
  };
  return FindTarget::GetTargets(from, FindTarget::kSearchRadius, staysPut,
                                LayerMask::Of(LayerNamed("Enemy")), TargetSortType::nearest);
}

std::optional<Purchase> DefencePlan::NextPurchase(
    const std::function<bool(TowerPlacement&)>& open) const {
  const bool kindMissing =
      std::ranges::any_of(KindsUsed(), [this](TowerID kind) { return CountOf(kind) == 0; });
  const TowerPlacement* rushed = Rushed();
  std::optional<Purchase> best;
  std::tuple<bool, bool, float> bestMerit{false, false, 0};
  for (TowerPlacement* placement : placements) {
    const Tower_Data* standing = placement->data;
    const TowerID kind = standing ? standing->database->towerID : KindFor(*placement);
    // A kind left out is not raised either, where the map puts one up.
    if (kind == TowerID::none || choices.without.contains(kind)) continue;
    const int branch = BranchFor(*placement);
    const TowerData* next = NextOn(*placement, kind, branch);
    if (!next) continue;

    const Tower before = standing ? TowerOn(*placement) : Tower{placement->Center(), kind, 0, 0};
    const bool robot = kind == TowerID::turret && branch == 1 && standing && standing->Branch == 0;
    const Tower after = robot ? RobotFrom(before, next->price)
                              : Tower{before.position, kind, std::max(before.range, next->range),
                                      before.cost + next->price};
    float gain = Gain(before, after);
    int price = next->price;
    // The robot leaves its placement free for a new tower, which is part of the bargain.
    if (const TowerID newKind = robot ? KindFor(*placement) : TowerID::none;
        newKind != TowerID::none) {
      const TowerData& first = *RecordOf(newKind).GetData(1, 0, 0);
      gain += Gain({before.position, newKind, 0, 0},
                   {before.position, newKind, first.range, first.price});
      price += first.price;
    }
    // One of every kind comes before anything else, and then the rushed tower.
    const bool rushing = placement == rushed;
    const std::tuple merit{kindMissing && CountOf(kind) == 0, rushing,
                           gain / static_cast<float>(price)};
    if ((gain <= 0 && !rushing) || merit <= bestMerit || !open(*placement)) continue;
    best = Purchase{placement, kind, branch, next->price};
    bestMerit = merit;
  }
  return best;
}

float DefencePlan::FireAt(Vec3 point) const {
  float fire = 0;
  for (const Tower& tower : towers) {
    if (!IsSquad(tower.kind) && glm::distance(tower.position, point) <= tower.range)
      fire += tower.cost;
  }
  return fire;
}

// From the stand it will walk to, with the gold of the turret it was.
DefencePlan::Tower DefencePlan::RobotFrom(const Tower& turret, int price) const {
  return {RobotStand(turret.position), TowerID::turret, Robot().Range(),
          static_cast<int>(static_cast<float>(turret.cost + price) * RobotStrength())};
}

// It may step just off its plot, or walk to a road. The roads that have the least cover count the
// most, as for a purchase.
Vec3 DefencePlan::RobotStand(Vec3 from) const {
  constexpr float kStepOff = 1.3f;
  constexpr int kSteps = 8;
  std::vector<Vec3> stands;
  for (int step = 0; step < kSteps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
    stands.push_back(from + kStepOff * Vec3(std::cos(angle), std::sin(angle), 0));
  }
  for (const Road& road : roads) {
    if (road.onlyShots) continue;
    std::ranges::copy_if(road.points, std::back_inserter(stands),
                         [from](Vec3 point) { return glm::distance(from, point) <= kRobotStroll; });
  }
  const Tower nothing{from, TowerID::turret, 0, 0};
  return std::ranges::max(stands, {}, [&](Vec3 stand) {
    return Gain(nothing, {stand, TowerID::turret, Robot().Range(), 1});
  });
}

bool DefencePlan::OnPlot(Vec3 point) const {
  constexpr float kPlot = 0.5f;
  return std::ranges::any_of(placements, [point](const TowerPlacement* placement) {
    return glm::distance(placement->Center(), point) < kPlot;
  });
}

std::optional<Vec3> DefencePlan::BestStand(Vec3 from, float range) const {
  std::optional<Vec3> best;
  float bestWorth = -1;
  for (const Road& road : roads) {
    if (road.onlyShots) continue;
    for (const Vec3 point : road.points) {
      if (glm::distance(from, point) > range) continue;
      const auto passesHere = [point](const Road& other) {
        return std::ranges::any_of(other.points,
                                   [point](Vec3 p) { return glm::distance(p, point) < kRoadStep; });
      };
      const float worth = (1 + FireAt(point)) * std::ranges::count_if(roads, passesHere);
      if (worth <= bestWorth) continue;
      best = point;
      bestWorth = worth;
    }
  }
  return best;
}

DefencePlan::Tower DefencePlan::TowerOn(const TowerPlacement& placement) {
  const Tower_Data& data = *placement.data;
  return {placement.Center(), data.database->towerID, data.Range(), data.Cost()};
}

float DefencePlan::Cover(const Tower& tower, const Road& road) {
  if (road.onlyShots && IsSquad(tower.kind)) return 0;
  const auto inRange = [&](Vec3 p) { return glm::distance(p, tower.position) <= tower.range; };
  return std::ranges::count_if(road.points, inRange) * kRoadStep *
         std::pow(static_cast<float>(tower.cost), kReturnOnGold);
}

float DefencePlan::Gain(const Tower& before, const Tower& after) const {
  float gain = 0;
  for (const Road& road : roads) {
    const float added = Cover(after, road) - Cover(before, road);
    gain += added / (kBareCover + road.groundCover);
    if (HitsAir(after.kind) && !road.onlyShots)
      gain += kAirWeight * added / (kBareCover + road.airCover);
  }
  return gain;
}

int DefencePlan::CountOf(TowerID kind) const {
  return std::ranges::count(towers, kind, &Tower::kind);
}

// The kind that there is least of, with half as many squads as towers of any other kind.
TowerID DefencePlan::KindFor(const TowerPlacement& placement) const {
  std::vector<TowerID> kinds = KindsUsed();
  std::erase_if(kinds, [&](TowerID kind) {
    const float reach = RecordOf(kind).GetData(1, 0, 0)->range * kSquadReach;
    return std::ranges::count(placement.towersDisabled, kind) > 0 ||
           (IsSquad(kind) && !BestStand(placement.Center(), reach));
  });
  if (kinds.empty()) return TowerID::none;
  return std::ranges::min(kinds, {}, [this](TowerID kind) {
    return std::pair(CountOf(kind) * (IsSquad(kind) ? 2 : 1), !HitsAir(kind));
  });
}

// The branch that answers the enemies known so far, unless the player always takes one of them for
// the kind.
int DefencePlan::BranchFor(const TowerPlacement& placement) const {
  if (!placement.data || placement.data->Level < Tower_Data::kTopLevel) return 0;
  if (placement.data->Branch > 0) return placement.data->Branch;
  const TowerID kind = placement.data->database->towerID;
  if (const auto chosen = choices.branch.find(kind); chosen != choices.branch.end())
    return chosen->second;
  return threats.BranchFor(kind);
}

const TowerData* DefencePlan::NextOn(const TowerPlacement& placement, TowerID kind,
                                     int branch) const {
  const Tower_Data* standing = placement.data;
  if (!standing) return RecordOf(kind).GetData(1, 0, 0);
  if (branch == 0) return RecordOf(kind).GetData(standing->Level + 1, 0, 0);
  return RecordOf(kind).GetData(Tower_Data::kBranched, branch, standing->LevelBranch + 1);
}

// The dearest tower of the kind, which is the one rushed so far, until it takes its branch. The
// turret has taken its first once its robot walks.
const TowerPlacement* DefencePlan::Rushed() const {
  const TowerID kind = choices.rush;
  if (kind == TowerID::none || (kind == TowerID::turret && robots > 0)) return nullptr;
  const TowerPlacement* rushed = nullptr;
  for (const TowerPlacement* placement : placements) {
    const Tower_Data* tower = placement->data;
    if (!tower || tower->database->towerID != kind) continue;
    if (!rushed || tower->Cost() > rushed->data->Cost()) rushed = placement;
  }
  return rushed && rushed->data->Branch == 0 ? rushed : nullptr;
}

std::vector<TowerID> DefencePlan::KindsUsed() const {
  std::vector<TowerID> kinds = GameSetup::TowersUsed();
  std::erase_if(kinds, [this](TowerID kind) { return choices.without.contains(kind); });
  return kinds;
}

}  // namespace tg
