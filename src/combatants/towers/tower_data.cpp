/*
 * Holds a tower's level, buffs and rank, and works out its numbers from the record of the current
 * level. Changes of level and buffs both end in onLevelChanged, on which the attack and display
 * components refresh themselves. SetDatabase has to come before any level is set.
 */
#include "combatants/towers/tower_data.h"

#include "combatants/towers/tower_condition.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kPoweredUpTime = 0.1f;
constexpr Vec3 kSmokeOffset{0, 0.5f, -0.1f};

}  // namespace

using Extensions::PlusPercent;

void Tower_Data::SetDatabase(const TowerDatabase& record) {
  database = &record;
  rank = record.Rank();
}

void Tower_Data::OnObjectDestroyed() {
  // The object may be used again for another tower, which must not inherit these buffs.
  percentagePlusRange = percentagePlusDamage = percentagePlusSpeedAttack = 0;
}

void Tower_Data::SetLevel(int level, int branch, int levelBranch) {
  Level = level;
  Branch = branch;
  LevelBranch = levelBranch;
  Apply();
}

void Tower_Data::UptoLevel(int level, int branch, int leveBranch) {
  // Read before the level changes, since a handler of the signal may take the tower off the field,
  // as the turret's first branch does.
  const Vec3 place = Position();
  SetLevel(level, branch, leveBranch);
  PoolingManager::GetObjectPooled(ObjectStorage::GetObject("Smoke 1"), place + kSmokeOffset);
  Require<Tower_Jump>()->Action();
}

void Tower_Data::Apply() {
  // Set before the signal goes out, because the handlers ask for Range and other numbers that read
  // it.
  dataCurrent = database->GetData(Level, Branch, LevelBranch);
  if (!dataCurrent) Fail("a tower has no level {}, {}, {}", Level, Branch, LevelBranch);
  onLevelChanged(Level, Branch, LevelBranch);
  EventDispatcher::PostEvent(EventID::TowerUpgraderChanged);
}

void Tower_Data::AddRange(float percent) {
  percentagePlusRange += percent;
  OnBuff();
}

void Tower_Data::AddPower(float percent) {
  percentagePlusDamage += percent;
  OnBuff();
}

void Tower_Data::AddSpeedAttack(float percent) {
  percentagePlusSpeedAttack += percent;
  OnBuff();
}

void Tower_Data::OnBuff() {
  // The level is the same, but the signal makes the listeners read the changed numbers.
  onLevelChanged(Level, Branch, LevelBranch);
  Require<Tower_Jump>()->Action();
}

float Tower_Data::Damage() const { return dataCurrent->damage * PlusPercent(percentagePlusDamage); }

float Tower_Data::Range() const { return dataCurrent->range * PlusPercent(percentagePlusRange); }

float Tower_Data::TimeAttack() const {
  // Speed divides the time: at 2 seconds, a bonus of 100 percent gives 1, and a running power-up
  // brings that down to 0.1.
  return dataCurrent->timeAttack / PlusPercent(percentagePlusSpeedAttack) *
         (Require<Tower_Powerup>()->IsAction() ? kPoweredUpTime : 1);
}

int Tower_Data::Cost() const {
  int cost = 0;
  // At level 4 the minimum stops this loop at 3, and the next one adds the branch: step 2 of a
  // branch costs levels 1 to 3 plus steps 1 and 2.
  for (int level = 1; level <= std::min(Level, kTopLevel); ++level) {
    cost += database->GetData(level, 0, 0)->price;
  }
  for (int step = 1; Level == kBranched && step <= LevelBranch; ++step) {
    cost += database->GetData(kBranched, Branch, step)->price;
  }
  return cost;
}

}  // namespace tg
