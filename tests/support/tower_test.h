/*
 * Loads the real battle scene and gives tests one placement to build towers on. BeginBattle sets
 * `placement`, and the other helpers work from it: Build replaces the tower there, and Place and
 * its callers put enemies at a distance from its centre. Finger and Tap turn world points into
 * screen touches and let the game step, so a test can play as a user would.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "battle/combat/object_manager.h"
#include "battle/controller/game_play_controller.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/heroes/hero_data.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/util/extensions.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "screens/lessons/game_play_tutorial_stage.h"
#include "support/game_test.h"

namespace tg {

/// A real stage without heroes, before its first wave, with one placement to build on.
class TowerTest : public GameTest {
 protected:
  TowerTest() { BeginBattle(); }

  // A test may call this again to start over. `placement` then refers to the new scene, and
  // references into the old one must not be used any more.
  void BeginBattle() {
    GamePlay_Tutorial_Stage::CleanAll();
    Scene::LoadNow("GamePlay");
    Step(2);
    GamePlay_Controller::Instance()->CloseBoard("BoardNoticePriorityEnemy");
    for (Hero_Data* hero : Scene::Root().AllInChildren<Hero_Data>()) hero->Owner().SetActive(false);
    placement = Scene::Root().RequireInChildren<TowerPlacement>();
  }

  /// Replaces the tower; a branch is built at its first level.
  Tower_Data& Build(TowerID kind, int branch = 0, int rank = 0) {
    const TowerDatabase& record = ResourcesData::Instance().GetTowerDatabase(kind);
    // The rank is set before the tower is built from the record. Each call sets it, so the default
    // of 0 undoes the rank of an earlier Build.
    record.SetRank(rank);
    placement->Clean();
    placement->Build(record.GetTowerTemplate());
    if (branch > 0) placement->data->SetLevel(Tower_Data::kBranched, branch, 1);
    return *placement->data;
  }

  // The distance runs along x, so a negative one puts the unit left of the placement. The position
  // is set before Init, which thus finds the unit where it is to stand.
  Object& Place(Object& unit, float distance) const {
    unit.SetPosition(Extensions::ToPos2D(Vec2(placement->Center()) + Vec2(distance, 0)));
    unit.Require<ObjectManager>()->Init();
    return unit;
  }

  /// A goblin from the pool, which stands still.
  Object& Goblin(float distance = 2) const {
    return Place(GamePlay_SpawnEnemies::Instance()->GetEnemy(EnemyID::enemy0), distance);
  }

  /// One that outlasts any test.
  Object& Butt(float distance = 2) const {
    // Spawned from an inline template that changes the goblin's health, and not taken from the
    // pool as Goblin's is.
    return Place(Spawn("{extends: enemies/goblin, Enemy_Data: {data: {maxHp: 20000}}}"), distance);
  }

  static Object_Data& Health(const Object& unit) { return *unit.Require<Object_Data>(); }
  static float Lost(const Object& unit) { return Health(unit).HpMax() - Health(unit).HpCurrent(); }
  static Character_Affect& Status(const Object& unit) { return *unit.Require<Character_Affect>(); }

  static void Finger(Touch::Phase phase, Vec2 world) {
    // Input takes screen points, so the world point goes through the camera that shows the scene.
    // It is finger 0 each time, and the steps let the game see one phase before the next is
    // queued.
    Input::Queue({0, Camera::Showing(Scene::Root())->WorldToScreen(world), phase});
    Step(3);
  }

  static void Tap(Vec2 world) {
    Finger(Touch::Phase::down, world);
    Finger(Touch::Phase::up, world);
  }

  template <class T>
  static int Count() {
    int count = 0;
    Scene::Root().ForEachInActiveChildren<T>([&](T&) { ++count; });
    return count;
  }

  // The root itself is not tested. The search does not go below an inactive child, so an active
  // object under a hidden parent does not count as shown.
  static bool Shows(const Object& root, std::string_view name) {
    return std::ranges::any_of(root.Children(), [&](const auto& child) {
      return child->IsActive() && (child->Name() == name || Shows(*child, name));
    });
  }

  Handle<TowerPlacement> placement;
};

}  // namespace tg
