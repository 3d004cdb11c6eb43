/*
 * Keeps a squad of units standing around a flag on the road. An attack of these towers is an order
 * for a unit: the current element calls SpawnUnit, which raises countSpawn, and the IESpawn
 * routine turns that count into units one by one. A fallen unit leaves the list, which lets
 * CanAttack allow the next order. A change of level swaps the standing units for those of the new
 * look.
 */
#include "combatants/towers/squad_towers.h"

#include <numbers>

#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "battle/dragdrop/unit_drag_sources.h"
#include "battle/map/map.h"
#include "combatants/allies/ally_attack.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/allies/squad_units.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/bezier.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr int kSquadSize = 2;
constexpr float kSpawnGap = 0.5f;
constexpr Vec2 kFormation{0.3f, 0.21f};

}  // namespace

float SquadTower_Data::TimeAttack() const {
  const float cut = AtRank(3, Record<SquadTowerDatabase>().percentReduceTimeAttack);
  return Tower_Data::TimeAttack() * Extensions::PlusPercent(-cut);
}

void SquadTower_Attack::OnObjectInited() {
  StartRoutine(IESpawn());
  TowerAuto_Attack::OnObjectInited();
  FindPosFlag();
}

void SquadTower_Attack::OnObjectDestroyed() {
  // The member list is emptied first, so nothing that Dismiss sets off can alter the list being
  // walked.
  for (Object* unit : std::exchange(units, {})) Dismiss(*unit);
}

bool SquadTower_Attack::CanAttack() const {
  // With a maximum of 2, one unit standing and one queued, 1 + 1 < 2 fails and no further order is
  // given.
  return TowerAuto_Attack::CanAttack() && std::ssize(units) + countSpawn < Max();
}

int SquadTower_Attack::Count() const {
  return kSquadSize + data->AtRank(1, data->Record<SquadTowerDatabase>().CountExtent());
}

void SquadTower_Attack::SpawnUnit() {
  // This order uses up the skip that a change of level grants, or the first to fall would get it.
  ignoreWaitAttack = false;
  const int missing = Max() - units.size();
  // The count is set, not added to, so units already queued are not ordered twice. With 2 missing
  // and none queued, a plain order queues 1 and the first after a change of level queues 2. If
  // nobody is missing, spawnFull stays set for a later order.
  if (missing > 0)
    countSpawn = std::exchange(spawnFull, false) ? missing : std::min(countSpawn + 1, missing);
}

void SquadTower_Attack::SetPosFlag(Vec3 point) {
  pF = point;
  SortUnits(true);
}

void SquadTower_Attack::SelectAll(bool value) {
  for (const Object* unit : units) unit->Require<SquadGetMovement>()->ShowMark(value);
}

void SquadTower_Attack::OnLevelChanged(int level, int branch, int levelBranch) {
  // Must come first: it sets current, from which GenerateUnit takes the template when the units
  // are replaced. Buffs raise the same signal, so they replace the squad too.
  TowerAuto_Attack::OnLevelChanged(level, branch, levelBranch);
  spawnFull = true;
  ReskinUnits();
}

Routine SquadTower_Attack::IESpawn() {
  co_await EndOfFrame();
  countSpawn = 0;
  while (true) {
    co_await Until([this] { return countSpawn > 0; });
    // Taken off before the check, so that an order no longer needed is used up; otherwise the loop
    // would meet it again forever.
    --countSpawn;
    // The den may have taken its second branch since this one was queued.
    if (IsMax()) continue;
    units.emplace_back(&GenerateUnit(Position()));
    SortUnits(false);
    co_await Seconds(kSpawnGap);
  }
}

Object& SquadTower_Attack::GenerateUnit(Vec3 position) {
  Object& unit =
      PoolingManager::GetObjectPooled(*current->Require<SquadElement_Attack>()->source, position);
  unit.Require<SquadUnit_Data>()->Enlist(*this);
  unit.Require<ObjectManager>()->Init();
  unit.Require<Object_TakeDamage>()->onKnockedDown.Add(this, &SquadTower_Attack::OnUnitKnockedDown);
  return unit;
}

void SquadTower_Attack::Dismiss(Object& unit) {
  // Unsubscribed first, so that a dismissal can't come back as a fall and change units under a
  // caller that is walking it. A pooled unit also mustn't keep the handler for its next use.
  unit.Require<Object_TakeDamage>()->onKnockedDown.Remove(this);
  unit.Require<ObjectManager>()->DestroyObject();
}

void SquadTower_Attack::OnUnitKnockedDown(Object& unit, Component*) {
  std::erase(units, &unit);
  unit.Require<Object_TakeDamage>()->onKnockedDown.Remove(this);
  SortUnits(false);
}

void SquadTower_Attack::ReskinUnits() {
  while (std::ssize(units) > Max()) {
    Object& spare = *units.front();
    units.erase(units.begin());
    Dismiss(spare);
  }
  for (Handle<Object>& unit : units) {
    // Position, flag and target are read before Dismiss, since the pool may then hand the same
    // object out afresh.
    const Vec3 position = unit->Position(), flag = unit->Require<Ally_Controller>()->posFlag;
    Object* target = unit->Require<Ally_Attack>()->TargetCurrent();
    Dismiss(*unit);
    unit = &GenerateUnit(position);
    // A fighting unit passes its target on and only has its flag noted; an idle one is sent to the
    // flag.
    if (target) {
      unit->Require<Ally_Attack>()->SetTargetCurrent(target);
      unit->Require<Ally_Controller>()->posFlag = flag;
    } else {
      unit->Require<Ally_Controller>()->SetDestination(flag);
    }
  }
}

void SquadTower_Attack::SortUnits(bool force) {
  // A lone unit stands on the flag itself. Two get the angles 0 and pi, which puts them 0.3 to
  // either side of it.
  const Vec2 radius = units.size() >= 2 ? kFormation : Vec2(0);
  for (size_t i = 0; i < units.size(); ++i) {
    if (!force && units[i]->Require<Ally_Attack>()->InBattle()) continue;
    const float angle = 2 * std::numbers::pi_v<float> * i / units.size();
    const Vec2 slot = Vec2(pF) + radius * Vec2(std::cos(angle), std::sin(angle));
    units[i]->Require<Ally_Controller>()->SetDestination(Extensions::ToPos2D(slot));
  }
}

// Samples the first lane of each road for the point nearest to the tower, then limits the flag to
// the tower's range: a road 5 away with a range of 3 puts it 3 out, towards the road. Without a
// road it stays at the tower.
void SquadTower_Attack::FindPosFlag() {
  const Vec3 here = Position();
  std::optional<Vec3> nearest;
  for (const Lanes& road : Map::GetPaths()[static_cast<int>(PathType::road)]) {
    for (const Vec3 point : Bezier::GetSmoothPoints(road[0].Points(), 0.5f)) {
      if (!nearest || PlaneDistance(point, here) < PlaneDistance(*nearest, here)) nearest = point;
    }
  }
  SetPosFlag(MoveTowards(here, nearest.value_or(here), Range()));
}

void SquadElement_Attack::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Optional("stateAttack", stateAttack);
}

void SquadElement_Attack::Attack() {
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kAttackTrack, stateAttack);
  Owner().RequireInParents<SquadTower_Attack>()->SpawnUnit();
}

}  // namespace tg
