/*
 * Plays a stage as one routine: it runs the waves in order and then ends the game. For each wave
 * it makes a plan, has DirectManager announce the roads, waits for canNextWave, and sends the
 * enemies one by one. That flag is how the countdown and the player's taps reach the routine.
 * GetEnemy raises enemiesCount, and a wave ends only once AddEnemiesCount has brought it back to
 * 0. The setters post an event with each change, so the counters should be changed through them.
 */
#include "battle/waves/game_play_spawn_enemies.h"

#include "battle/controller/game_play_controller.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/direct_manager.h"
#include "battle/waves/direct_show_enemies.h"
#include "combatants/enemies/enemy_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/enemy_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "screens/boards/battle_boards.h"
#include "screens/hud/enemies_encyclopedia.h"
#include "services/analytics/game_analytics.h"

namespace tg {
namespace {

constexpr float kOpeningSeconds = 2;

}  // namespace

void GamePlay_SpawnEnemies::Describe(Fields& fields) {
  fields.Action("CallNextWave", this, &GamePlay_SpawnEnemies::CallNextWave);
}

// The script is read this early so that the counters are right from the first frame.
void GamePlay_SpawnEnemies::OnCreate() {
  Singleton::OnCreate();
  script = &ResourcesData::Instance().GetSpawnEnemyData(GameDatas::WorldCurrent(),
                                                        GameSetup::StageSelected());
  priorityEnemy = script->priorityEnemy;
}

void GamePlay_SpawnEnemies::OnStart() {
  GameAnalytics::LogEventPlayStage(GameSetup::StageSelected(), GameSetup::GetGameLevel());
  StartRoutine(IESpawn());
}

Object& GamePlay_SpawnEnemies::GetEnemy(EnemyID id) {
  return GetEnemy(*ResourcesData::Instance().GetEnemyDatabase(id));
}

Object& GamePlay_SpawnEnemies::GetEnemy(const EnemyDatabase& record) {
  Object& enemy = PoolingManager::GetObjectPooled(*record.source);
  // The kind is marked before it is shown, so the encyclopedia presents it only the first time one
  // is taken.
  if (!record.Unlocked()) {
    record.SetUnlocked(true);
    EnemiesEncyclopedia::Instance()->Show(record);
  }
  enemy.Require<Enemy_Data>()->priority = record.enemyID == priorityEnemy;
  // Counting here and not in Send means that an enemy taken by GetEnemy alone also holds the wave
  // open.
  AddEnemiesCount(1);
  return enemy;
}

Object& GamePlay_SpawnEnemies::Send(EnemyID id, int road, int lane) {
  const EnemyDatabase& record = *ResourcesData::Instance().GetEnemyDatabase(id);
  Object& enemy = GetEnemy(record);
  enemy.Require<ObjectManager>()->Init();
  // Roads are listed by path type, so one road number may mean different roads for two kinds of
  // enemy.
  enemy.Require<Enemy_Motor>()->SetPath(Map::GetPaths(record.pathType)[road], lane);
  return enemy;
}

void GamePlay_SpawnEnemies::AddEnemiesCount(int change) {
  enemiesCount += change;
  EventDispatcher::PostEvent(EventID::EnemiesCountChanged, enemiesCount);
}

void GamePlay_SpawnEnemies::SetWave(int value) {
  wave = value;
  EventDispatcher::PostEvent(EventID::WaveChanged, std::pair(wave, MaxWave()));
}

void GamePlay_SpawnEnemies::SetEnemiesInWave(int value) {
  enemiesInWave = value;
  EventDispatcher::PostEvent(EventID::EnemiesInWaveChanged, std::pair(value, maxEnemiesInWave));
}

Routine GamePlay_SpawnEnemies::IESpawn() {
  co_await EndOfFrame();
  SetEnemiesInWave(0);
  // If the lookup finds no record, the notice is left out.
  if (const EnemyDatabase* record = ResourcesData::Instance().GetEnemyDatabase(priorityEnemy)) {
    GamePlay_Controller::Instance()
        ->GetBoard<BoardNoticePriorityEnemy>("BoardNoticePriorityEnemy")
        .Setup(*record);
  }
  co_await Seconds(kOpeningSeconds);
  // Waves count from 1. Each is awaited to its end, so the next is not announced while enemies are
  // still on the field.
  for (int number = 1; number <= MaxWave(); ++number) co_await IEWave(number);
  // This count is kept apart from enemiesCount, so the last wave can be over while the victory
  // still waits for it.
  co_await Until([this] { return SpecialEnemiesCount <= 0; });
  GamePlay_Controller::Instance()->EndGame(true, true);
}

Routine GamePlay_SpawnEnemies::IEWave(int number) {
  const WavePlan plan(*script, number, Map::GetPaths());
  // While this is held back there are no markers, and the countdown has not begun.
  co_await Until([this] { return canCallDirection; });
  DirectManager::Instance()->CallDirect(plan.calls, number == 1);
  // Drops a call made before this announcement, which would otherwise start the wave with no wait.
  canNextWave = false;
  co_await Until([this] { return canNextWave; });
  DirectManager::Instance()->ClearDirect();
  // The preview follows its marker every frame, so it has to let go of one that has just been
  // turned off.
  DirectShowEnemies::Show(nullptr);

  AudioManager::PlaySoundStatic(number == 1 ? "first_wave" : "last_wave");
  SetWave(number);
  GameAnalytics::LogEventPlayStage(GameSetup::StageSelected(), GameSetup::GetGameLevel(), number);
  // Set ahead of SetEnemiesInWave, which posts both numbers together.
  maxEnemiesInWave = plan.spawns.size();
  SetEnemiesInWave(0);
  for (const EnemySpawnerPack& spawn : plan.spawns) {
    // Times count from the moment the previous enemy was sent, not from the start of the wave: 2
    // and then 3 send at 2 and 5 seconds.
    const double due = Clock::Now() + spawn.time;
    // An empty field cuts the wait short, so a wave that starts on one sends its first enemy at
    // once, and quick kills bring the next one sooner.
    co_await Until([this, due] { return Clock::Now() >= due || enemiesCount <= 0; });
    Send(spawn.enemyID, spawn.pathIndex, spawn.lane);
    SetEnemiesInWave(enemiesInWave + 1);
  }
  co_await Until([this] { return enemiesCount <= 0; });
}

}  // namespace tg
