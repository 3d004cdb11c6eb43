/*
 * Runs the last act of certain enemies, set off by an event in an animation clip rather than by
 * the death itself. One kind harms and disables what is around it, one draws a single reward, and
 * one puts a new enemy on the road where it fell. The last of these chooses its size when it is
 * inited, and its skin and its later summons both depend on that choice.
 */
#include "combatants/enemies/parting_gifts.h"

#include "battle/combat/find_target.h"
#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/amount_pop.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/enemies/enemy_life.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/progress_limits.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

// Out of 100; what these two leave, 5, is the chance of crystals.
constexpr int kGoldChance = 70, kGemChance = 25;

}  // namespace

void Enemy_Explosive::Describe(Fields& fields) {
  fields.Required("stateExplosive", stateExplosive);
  fields.Required("layerTarget", layerTarget);
  fields.Required("damageExplosive", damageExplosive);
  fields.Required("rangeExplosive", rangeExplosive);
  fields.Required("timeDeactivate", timeDeactivate);
}

void Enemy_Explosive::OnCreate() {
  OnClipEvent(*this, stateExplosive, [this] { Explode(); });
}

void Enemy_Explosive::Explode() {
  for (Object* victim : FindTarget::GetTargets(Position(), rangeExplosive, layerTarget)) {
    // Each victim gets a damager of its own, so a change made to one while it is handled does not
    // carry over to the next.
    Hit(victim, *Damager::Make(damageExplosive, this));
    // The subclass only names the effect; how long it lasts comes from the content.
    Affect(*victim, &IDeactivate::Deactive, EffectName(), timeDeactivate);
  }
  AudioManager::PlaySoundStatic("explosive_type1");
}

void Enemy21_Bonus::Describe(Fields& fields) {
  fields.Required("stateBonus", stateBonus);
  fields.Required("goldSource", goldSource);
  fields.Required("crystalSource", crystalSource);
  fields.Required("gemSource", gemSource);
  fields.Required("goldBonus", goldBonus);
  fields.Required("gemBonus", gemBonus);
  fields.Required("crystalBonus", crystalBonus);
}

void Enemy21_Bonus::OnCreate() {
  OnClipEvent(*this, stateBonus, [this] { Reward(); });
}

void Enemy21_Bonus::Reward() {
  // One draw decides between the three, so exactly one reward is paid: 69 gives gold, 70 and 94
  // give gems, and 95 gives crystals.
  const int draw = Random().Int(0, 100);
  if (draw < kGoldChance) {
    Announce(*goldSource, goldBonus);
    // Gold goes to the running battle, while gems and crystals go to the saved game.
    GamePlay_Data::Instance()->AddGold(goldBonus);
  } else if (draw < kGoldChance + kGemChance) {
    Announce(*gemSource, gemBonus);
    GameDatas::SetGem(Raised(GameDatas::Gem(), gemBonus));
  } else {
    Announce(*crystalSource, crystalBonus);
    GameDatas::SetCrystal(Raised(GameDatas::Crystal(), crystalBonus));
  }
}

void Enemy21_Bonus::Announce(const Template& label, int amount) const {
  // The enemy stands in the main camera's view but the label hangs on the UI canvas, so the
  // position has to be carried from one camera to the other.
  PopAmount(label, *GamePlay_UIManager::Instance()->uiCanvas,
            PositionChanger::Change(Position(), CameraManager::kMain, CameraManager::kUi), amount);
}

void Enemy24_Summon::Describe(Fields& fields) {
  fields.Required("stateSummon", stateSummon);
  fields.Required("skinSmall", skinSmall);
  fields.Required("skinBig", skinBig);
  fields.Required("enemySmalls", enemySmalls);
  fields.Required("enemyBigs", enemyBigs);
  fields.Check(!enemySmalls.empty() && !enemyBigs.empty(), "there is nothing to summon");
}

void Enemy24_Summon::OnCreate() {
  OnClipEvent(*this, stateSummon, [this] { Summon(); });
}

void Enemy24_Summon::OnObjectInited() {
  // Drawn at each init rather than in `OnCreate`, so an object that is inited again may change
  // size. `Summon` reads the same flag, which keeps the skin true to what comes out.
  big = Random().Int(0, 2) == 0;
  Owner().RequireInChildren<Skeleton>()->SetSkin(big ? skinBig : skinSmall);
}

void Enemy24_Summon::Summon() {
  GamePlay_SpawnEnemies& waves = *GamePlay_SpawnEnemies::Instance();
  Object& enemy = waves.GetEnemy(Extensions::RandomValue(big ? enemyBigs : enemySmalls));
  enemy.Require<ObjectManager>()->Init();
  // The newcomer takes over the fallen enemy's progress, so it goes on from that spot and not from
  // the start of the road.
  enemy.Require<Enemy_Motor>()->SetPath(Require<Enemy_Motor>()->GetDatas());
  // Comes last: the fallen enemy leaves the count only once its successor is on the road.
  CountKill();
}

}  // namespace tg
