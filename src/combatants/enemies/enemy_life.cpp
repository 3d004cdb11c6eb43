/*
 * Settles what happens when an enemy enters or leaves the battle. A kill pays gold and counts
 * towards a quest, while an enemy that gets through costs the player health; both take one from
 * the spawner's count. A summoned enemy is placed on its road and plays a clip first, and the end
 * of that clip initialises it and sets it moving.
 */
#include "combatants/enemies/enemy_life.h"

#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/particle_tools.h"
#include "battle/movement/path_movement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/enemies/enemy_data.h"
#include "foundation/data/equipment_values.h"
#include "foundation/data/quest_value.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {

void CountKill() {
  GamePlay_SpawnEnemies::Instance()->AddEnemiesCount(-1);
  QuestValue::Raise(QuestValue::countKillEnemies);
}

void Enemy_Destroyed::OnCreate() {
  Require<Object_TakeDamage>()->onKnockedDown.Add(this, &Enemy_Destroyed::OnKnockedDown);
}

void Enemy_Destroyed::OnStart() {
  // Read once at the start and kept, so a later change of equipment values does not reach this
  // component.
  percentageGoldBonus =
      PropertyExtention::GetValue(EquipmentValues::GetEquipmentData().gold_dropped_on_kill_percent);
}

void Enemy_Destroyed::OnKnockedDown(Object&, Component*) {
  const int price = Require<Enemy_Data>()->Record().price;
  CountKill();
  GamePlay_Data::Instance()->AddGold(price);
  // The full price has been credited already, so the bonus affects only the burst. Before the
  // bonus, a price of 30 gives 15, and a price of 1 gives 1 instead of 0.5.
  GoldDrop::Burst(Position(),
                  std::max(price / 2.f, 1.f) * Extensions::PlusPercent(percentageGoldBonus));
}

void Enemy_DestroyedEndRoad::OnCreate() {
  Require<PathMovement>()->onEnd.Add(this, [this] {
    const Enemy_Data& data = *Require<Enemy_Data>();
    // One that falls on the very last step has been counted already.
    if (!data.IsLife()) return;
    // Lowers the count directly instead of through CountKill, because an enemy that got through
    // must not advance the quest.
    GamePlay_SpawnEnemies::Instance()->AddEnemiesCount(-1);
    Require<ObjectManager>()->DestroyObject();
    GamePlay_Data::Instance()->SetHealth(GamePlay_Data::Instance()->Health() - data.Record().life);
  });
}

void Enemy_Appear::Summon(EnemyID id, const Enemy_Motor::Progress& start) {
  Object& enemy = GamePlay_SpawnEnemies::Instance()->GetEnemy(id);
  // The path is set only after the clip, so without this the enemy would appear wherever its last
  // use had left it.
  enemy.SetPosition(
      Extensions::GetPositionAtDistance((*start.path)[start.lane].Points(), start.distance));
  Enemy_Motor* motor = enemy.Require<Enemy_Motor>();
  // The start is copied, but it holds a pointer to the lanes, which must stay alive until the clip
  // ends.
  enemy.Require<Enemy_Appear>()->Appear([motor, start] { motor->SetPath(start); });
}

void Enemy_Appear::OnCreate() {
  OnClipComplete(*this, stateAppear, [this] {
    Require<ObjectManager>()->Init();
    // Emptied before it is called, so it runs once for each summoning, and a callback that summons
    // this enemy again would not have its new one wiped.
    if (const auto then = std::exchange(callback, nullptr)) then();
  });
}

void Enemy_Appear::Appear(std::function<void()> then) {
  callback = std::move(then);
  // Its last life may have ended at an exit: with health left, and on a path.
  Require<Enemy_Data>()->SetHpCurrent(0);
  Require<PathMovement>()->Stop();
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kActionTrack, stateAppear);
}

}  // namespace tg
