/*
 * Measures how long a frame takes while a given number of enemies walks a road lined with towers.
 * It loads the battle scene, stops the spawner's routines, sets up the towers, then steps one
 * frame at a time, refilling the road to the wanted number before each step. Times are kept only
 * after the warm-up, and are sorted at the end for the median and the 99th percentile.
 */
#include <algorithm>
#include <chrono>

#include "battle/combat/object_manager.h"
#include "battle/controller/game_play_data.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_setup.h"
#include "foundation/util/extensions.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "playtest/commands.h"
#include "screens/lessons/game_play_tutorial_stage.h"

namespace tg {
namespace {

constexpr int kTowers = 40, kWarmUpFrames = 250, kTimedFrames = 1500;
constexpr float kFromRoad = 1.2f;
constexpr TowerID kTowerKinds[]{TowerID::archer, TowerID::lance, TowerID::wizard, TowerID::frost};
constexpr EnemyID kEnemyKinds[]{EnemyID::enemy0, EnemyID::enemy1, EnemyID::enemy2, EnemyID::enemy3};

/// Sends an enemy from anywhere along the first road.
Enemy_Motor& SendEnemy() {
  const EnemyID kind = kEnemyKinds[Random().Int(0, std::size(kEnemyKinds))];
  Enemy_Motor& motor = *GamePlay_SpawnEnemies::Instance()->Send(kind, 0, 0).Require<Enemy_Motor>();
  const Lanes& road = *motor.GetDatas().path;
  motor.SetPath(road, 0, Random().Float(0, road.front().Length()));
  return motor;
}

/// No map has so many placements, so the towers stand on the grass, on both sides of the road.
void LineWithTowers(const Path& road) {
  size_t segment = 0;
  for (int i = 0; i < kTowers; ++i) {
    const TowerID kind = kTowerKinds[i % std::size(kTowerKinds)];
    Object& tower = ResourcesData::Instance().GetTowerDatabase(kind).GetTowerTemplate();
    // Dividing by one more than the number of towers keeps both ends of the road free: the first
    // stands at 1/41 of its length, the last at 40/41.
    const Vec2 point = road.At(road.Length() * (i + 1) / (kTowers + 1), segment);
    tower.SetPosition(Extensions::ToPos2D(point + Vec2(0, i % 2 ? kFromRoad : -kFromRoad)));
    tower.Require<Tower_Data>()->SetLevel(3, 0, 0);
    tower.Require<ObjectManager>()->Init();
  }
}

}  // namespace

Report Crowd(const Options& options, int enemies, bool draw) {
  Driver driver(options);
  GamePlay_Tutorial_Stage::CleanAll();
  GameSetup::SetStageSelected(3);
  Scene::LoadNow("GamePlay");
  driver.Step(2);
  GamePlay_SpawnEnemies& spawner = *GamePlay_SpawnEnemies::Instance();
  spawner.StopRoutines();
  // The enemy sent here tells which road to line, and counts towards the crowd.
  LineWithTowers(SendEnemy().GetDatas().path->front());

  std::vector<double> times;
  int drawCalls = 0, replaced = 0;
  // Frames -250 to -1 are the warm-up; timing starts at 0.
  for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
    // Set anew each frame, so that losses don't add up over the run.
    GamePlay_Data::Instance()->SetHealth(enemies + GamePlay_Data::MaxHealth());
    const auto start = std::chrono::steady_clock::now();
    // Refilling falls inside the measured time. Only enemies sent from frame 0 on count as
    // replaced, so the first filling doesn't.
    for (; spawner.EnemiesCount() < enemies; replaced += frame >= 0) SendEnemy();
    driver.Step();
    if (draw) drawCalls = driver.Draw();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    if (frame >= 0) times.push_back(time.count());
  }
  std::ranges::sort(times);
  // Of 1500 sorted times these are numbers 750 and 1485, the latter with 14 after it. The draw
  // calls are those of the last frame, or 0 without drawing.
  return {{"errors", driver.Errors()},
          {"median_ms", times[kTimedFrames / 2]},
          {"p99_ms", times[kTimedFrames * 99 / 100]},
          {"draw_calls", drawCalls},
          {"replaced", replaced}};
}

}  // namespace tg
