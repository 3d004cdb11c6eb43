#pragma once

#include <functional>
#include <vector>

#include "battle/combat/object_attack.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/tracks.h"
#include "battle/map/map.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/enemies/enemy_data.h"
#include "combatants/heroes/hero_data.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/scene.h"
#include "support/tower_test.h"

namespace tg {

/// A real battle in which enemies, as they are shipped, meet allies that do not hit back.
class EnemyTest : public TowerTest {
 protected:
  EnemyTest() { SendHeroesHome(); }

  /// They take a moment to arrive.
  static void SendHeroesHome() {
    Wait(1);
    for (Hero_Data* hero : Scene::Root().AllInChildren<Hero_Data>()) hero->Owner().SetActive(false);
  }

  static GamePlay_SpawnEnemies& Waves() { return *GamePlay_SpawnEnemies::Instance(); }
  static const Lanes& Road() { return Map::GetPaths(PathType::road)[0]; }

  /// Sets one walking, so far along the road.
  static Object& Send(EnemyID id, float distance = 3) {
    Object& enemy = Waves().GetEnemy(id);
    enemy.Require<ObjectManager>()->Init();
    enemy.Require<Enemy_Motor>()->SetPath(Road(), 0, distance);
    Step();
    return enemy;
  }

  /// One that stays where it is put.
  static Object& Stand(EnemyID id, Vec2 point) { return Start(Waves().GetEnemy(id), point); }

  /// An ally that neither moves nor hits back, so far ahead of an enemy.
  static Object& Ally(const Object& enemy, float ahead) {
    return Start(Spawn("{layer: Ally, ObjectManager: , Object_Data: {data: {maxHp: 5000}},"
                       " CircleCollider: {radius: 0.2}, Character_Affect: , Character_TakeDamage: ,"
                       " children: {Effects: {extends: status/on_character},"
                       " Body: {Skeleton: {rig: biped, art: enemies/goblin}}}}"),
                 Vec2(enemy.Position()) + Vec2(ahead, 0));
  }

  static Object& Start(Object& unit, Vec2 point) {
    unit.SetPosition(Extensions::ToPos2D(point));
    unit.Require<ObjectManager>()->Init();
    return unit;
  }

  static void Fell(Object& enemy) { Hit(&enemy, *Damager::Make(1e6, nullptr)); }
  static float Walked(const Object& enemy) {
    return enemy.Require<Enemy_Motor>()->GetDatas().distance;
  }
  static bool IsBound(const Object& tower) { return !tower.Require<Base_Attack>()->CanAttack(); }

  static std::vector<Object*> Living() {
    std::vector<Object*> living;
    Scene::Root().ForEachInActiveChildren<Enemy_Data>([&](Enemy_Data& enemy) {
      if (enemy.IsLife()) living.push_back(&enemy.Owner());
    });
    return living;
  }

  /// Those that live, and those that are still rising from the ground.
  static int EnemiesOnField() {
    int count = 0;
    Scene::Root().ForEachInActiveChildren<Enemy_Data>([&](Enemy_Data& enemy) {
      count += enemy.IsLife() || !enemy.Owner().RequireInChildren<Skeleton>()->IsBusy(kDeathTrack);
    });
    return count;
  }

  /// Waits as `WaitUntil` does, and fails if the enemy count is wrong in any frame.
  static bool WaitCounting(const std::function<bool()>& holds, double seconds) {
    const auto isCounted = [] { return Waves().EnemiesCount() == EnemiesOnField(); };
    return WaitUntil([&] { return !isCounted() || holds(); }, seconds) && isCounted();
  }
};

}  // namespace tg
