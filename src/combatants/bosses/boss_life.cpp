/*
 * Brings a boss into the battle and takes it out again, through small parts an object can combine.
 * One part waits for a wave and the other for a call, and both play the entrance before they
 * initialise the object. That initialisation is also the moment at which a boss with a road is set
 * on it. A boss raises the spawner's count of special enemies while it lasts, and one that reaches
 * the end of its road alive costs the player health.
 */
#include "combatants/bosses/boss_life.h"

#include "battle/combat/tracks.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/character_animate.h"
#include "battle/map/path_road.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/enemies/enemy_data.h"
#include "foundation/audio/audio_manager.h"

namespace tg {
namespace {

constexpr float kPauseAfterEntrance = 2;

// Returns the length of the entrance. IEAppear waits that long and a little more before Init,
// while Appear drops it, because there the end of the clip calls Init.
float MakeEntrance(const Object& boss, const std::string& appear, const std::string& idle) {
  AudioManager::PlaySoundStatic("boss_appear");
  return boss.RequireInChildren<Skeleton>()->PlayThenLoop(kIdleTrack, appear, idle);
}

}  // namespace

// Pairs with the decrement on destruction, so each enabling needs exactly one destruction for the
// count to come back to where it was.
void Boss_Manager::OnEnable() { ++GamePlay_SpawnEnemies::Instance()->SpecialEnemiesCount; }

void Boss_Manager::OnObjectDestroyed() { --GamePlay_SpawnEnemies::Instance()->SpecialEnemiesCount; }

void Boss_WaveAppear::Describe(Fields& fields) {
  fields.Required("body", body);
  fields.Required("waveAppear", waveAppear);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
}

Routine Boss_WaveAppear::IEAppear() {
  body->SetActive(false);
  // At or past the wave will do, so a wave number that jumps over waveAppear still lets the boss
  // out.
  co_await Until([this] { return GamePlay_SpawnEnemies::Instance()->Wave() >= waveAppear; });
  body->SetActive(true);
  co_await Seconds(MakeEntrance(Owner(), stateAppear, stateIdle) + kPauseAfterEntrance);
  Require<ObjectManager>()->Init();
}

void Boss_Appear::Describe(Fields& fields) {
  fields.Required("stateIdleAppear", stateIdleAppear);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
}

void Boss_Appear::OnStart() {
  Owner().RequireInChildren<Skeleton>()->Loop(stateIdleAppear);
  // Only the entrance clip leads to Init, so the waiting loop can run for as long as it likes and
  // the boss stays uninitialised until Appear is called.
  OnClipComplete(*this, stateAppear, [this] { Require<ObjectManager>()->Init(); });
}

void Boss_Appear::Appear() { MakeEntrance(Owner(), stateAppear, stateIdle); }

void Boss_PathInit::Describe(Fields& fields) { fields.Required("path", path); }

void Boss_PathInit::OnObjectInited() {
  Require<Enemy_Motor>()->SetPath(path->GetPath(), 0);
  // Any sooner, and its gait would have played over its sleep and its entrance.
  Owner().RequireInChildren<CharacterAnimate>()->SetEnabled(true);
}

void Boss_DestroyedEndRoad::OnCreate() {
  Require<PathMovement>()->onEnd.Add(this, [this] {
    // One that falls on the very last step costs nothing.
    if (!Require<Enemy_Data>()->IsLife()) return;
    Require<ObjectManager>()->DestroyObject();
    GamePlay_Data& battle = *GamePlay_Data::Instance();
    // With health at 20 and a record whose life is 5, the player is left with 15.
    battle.SetHealth(battle.Health() - Require<Enemy_Data>()->Record().life);
  });
}

}  // namespace tg
