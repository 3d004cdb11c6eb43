/*
 * Runs an endless little fight in which enemies walk up to a hero and are struck down. The
 * controller's list of enemies links the parts: Spawn adds to it, the hero searches it for a
 * target, and an enemy takes itself off when it is disabled. Damage and removal follow animation
 * callbacks, so the clips set the pace of the fight.
 */
#include "screens/rewards/time_reward_battle.h"

#include <algorithm>

#include "battle/movement/target_movement.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr size_t kMostEnemies = 3;
constexpr int kAttackTrack = 1, kDeathTrack = 5;
constexpr float kReach = 1, kRestSeconds = 0.5f, kLookSeconds = 0.2f;

}  // namespace

void TimeReward_Battle_Controller::Describe(Fields& fields) {
  fields.Required("posSpawn", posSpawn);
  fields.Required("posPlayer", posPlayer);
  fields.Required("enemiesParent", enemiesParent);
  fields.Required("sources", sources);
}

Routine TimeReward_Battle_Controller::IEAction() {
  // Those that were left when the board closed have stopped walking.
  for (const auto& leftOver : enemiesParent->Children()) leftOver->SetActive(false);
  co_await EndOfFrame();
  while (true) {
    Spawn();
    // After the third enemy this waits until one has left the list, and then for the random pause
    // as well.
    co_await Until([this] { return enemies.size() < kMostEnemies; });
    co_await Seconds(Random().Float(1, 3));
  }
}

void TimeReward_Battle_Controller::Spawn() {
  const Template* source = Extensions::RandomValue(sources);
  // The pool is kept per template, so a spawn draws only on the enemies filed under its own
  // source.
  auto& enemy = PoolingObject::LookUpFromPool(pool[source], *source, *enemiesParent);
  enemy.Owner().SetLocalPosition(posSpawn->LocalPosition());
  // An enemy from the pool may have died before, so its health and walk are set anew.
  enemy.Init();
  enemy.Require<TargetMovement>()->SetTarget(
      [goal = posPlayer] { return goal->Position(); },
      [&enemy] { enemy.Owner().RequireInChildren<Skeleton>()->Loop("idle"); });
  enemies.emplace_back(&enemy);
}

void TimeReward_Battle_Enemy::Describe(Fields& fields) {
  fields.Optional("stateDie", stateDie);
  fields.Required("hpMax", hpMax);
}

void TimeReward_Battle_Enemy::OnCreate() {
  controller = Owner().RequireInParents<TimeReward_Battle_Controller>();
  anim = Owner().RequireInChildren<Skeleton>();
  anim->onComplete.Add(this, [this](std::string_view clip) {
    // Disabling the enemy at the end of its death clip leads to OnDisable, which frees its place
    // for the next spawn.
    if (clip == stateDie) Owner().SetActive(false);
  });
}

void TimeReward_Battle_Enemy::OnDisable() {
  if (controller) std::erase(controller->enemies, this);
}

void TimeReward_Battle_Enemy::Init() {
  hpCurrent = hpMax;
  anim->Loop("walk");
}

void TimeReward_Battle_Enemy::TakeDamage(float damage) {
  // A dying enemy stays in the list until its clip ends and can be struck again; returning here
  // keeps the death clip from restarting.
  if (hpCurrent <= 0) return;
  hpCurrent -= damage;
  if (hpCurrent <= 0) anim->Play(kDeathTrack, stateDie);
}

void TimeReward_Battle_Hero::OnCreate() {
  controller = Owner().RequireInParents<TimeReward_Battle_Controller>();
  anim = Owner().RequireInChildren<Skeleton>();
  anim->onEvent.Add(this, [this](std::string_view clip, std::string_view) {
    // The blow lands at an event inside an attack clip, not when the clip starts. Each such event
    // deals 1, so an enemy with hpMax 2 needs two of them.
    if (target && std::count(stateAttacks.begin(), stateAttacks.end(), clip)) target->TakeDamage(1);
  });
}

Routine TimeReward_Battle_Hero::IEAction() {
  co_await EndOfFrame();
  while (true) {
    target = FindTarget();
    float wait = kLookSeconds;
    if (target)
      wait = anim->PlayOnce(kAttackTrack, Extensions::RandomValue(stateAttacks)) + kRestSeconds;
    co_await Seconds(wait);
  }
}

TimeReward_Battle_Enemy* TimeReward_Battle_Hero::FindTarget() const {
  // Takes the first enemy within reach in order of spawning, not the nearest. Depth is left out of
  // the distance.
  for (TimeReward_Battle_Enemy* enemy : controller->enemies) {
    if (glm::distance(Vec2(enemy->Position()), Vec2(Position())) < kReach) return enemy;
  }
  return nullptr;
}

}  // namespace tg
