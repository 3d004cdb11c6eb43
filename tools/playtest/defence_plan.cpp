#include "playtest/defence_plan.h"

#include "battle/combat/find_target.h"
#include "battle/map/map.h"
#include "battle/movement/path.h"
#include "battle/movement/path_movement.h"
#include "battle/placement/tower_placement.h"
#include "combatants/bosses/boss_controller.h"
#include "combatants/bosses/lightning_shield.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_setup.h"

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

}  // namespace

DefencePlan::DefencePlan(const TowerChoices& choices) : choices(choices) {
  for (const auto& [name, placement] : Map::Instance()->allTowerPlacements) {
    if (!placement) continue;
    placements.push_back(placement);
    if (placement->data) towers.push_back(TowerOn(*placement));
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
  std::optional<Purchase> best;
  std::pair<bool, float> bestMerit{false, 0};
  for (TowerPlacement* placement : placements) {
    const Tower_Data* standing = placement->data;
    const TowerID kind = standing ? standing->database->towerID : KindFor(*placement);
    // A kind left out is not raised either, where the map puts one up.
    if (kind == TowerID::none || choices.without.contains(kind)) continue;
    const int branch = BranchFor(*placement);
    const TowerData* next =
        !standing ? RecordOf(kind).GetData(1, 0, 0)
        : branch  ? RecordOf(kind).GetData(Tower_Data::kBranched, branch, standing->LevelBranch + 1)
                  : RecordOf(kind).GetData(standing->Level + 1, 0, 0);
    if (!next) continue;

    const Tower before = standing ? TowerOn(*placement) : Tower{placement->Center(), kind, 0, 0};
    const Tower after{before.position, kind, std::max(before.range, next->range),
                      before.cost + next->price};
    const float gain = Gain(before, after);
    // One of every kind comes before anything else.
    const std::pair merit{kindMissing && CountOf(kind) == 0, gain / next->price};
    if (gain <= 0 || merit <= bestMerit || !open(*placement)) continue;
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

// The two branches take turns, unless the player always takes one of them for the kind.
int DefencePlan::BranchFor(const TowerPlacement& placement) const {
  if (!placement.data || placement.data->Level < Tower_Data::kTopLevel) return 0;
  if (placement.data->Branch > 0) return placement.data->Branch;
  if (const auto chosen = choices.branch.find(placement.data->database->towerID);
      chosen != choices.branch.end()) {
    return chosen->second;
  }
  const auto branched = [](const TowerPlacement* p) { return p->data && p->data->Branch > 0; };
  return 1 + std::ranges::count_if(placements, branched) % 2;
}

std::vector<TowerID> DefencePlan::KindsUsed() const {
  std::vector<TowerID> kinds = GameSetup::TowersUsed();
  std::erase_if(kinds, [this](TowerID kind) { return choices.without.contains(kind); });
  return kinds;
}

}  // namespace tg
