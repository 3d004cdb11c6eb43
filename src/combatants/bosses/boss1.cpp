/*
 * Carries out the attacks and skills of both forms, and the passage from one to the other. A skill
 * is chosen through CanAction, but takes effect in OnEventSkill, on an event of its clip, so the
 * shots test their target again by then. The passage starts with an event in the death clip: the
 * spirit is placed and switched on, flies to the second form, switches itself off and makes that
 * form appear.
 */
#include "combatants/bosses/boss1.h"

#include "battle/camera/camera_vibrate.h"
#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "battle/map/map.h"
#include "battle/movement/target_movement.h"
#include "combatants/bosses/boss_life.h"
#include "combatants/bosses/summoning_pile.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kShotSplash = 1, kMucusGrip = 0.5f;
constexpr float kBlowRange = 2;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kBehindEverything{0, 0, 10};

}  // namespace

void Boss1_Form1_Attack::Describe(Fields& fields) {
  Boss_AreaAttack::Describe(fields);
  fields.Optional("stateAttack", stateAttack);
}

// WindUp only made sure that somebody was in range; Pound searches again at the moment of the
// blow.
void Boss1_Form1_Attack::OnCreate() {
  OnClipEvent(*this, stateAttack, [this] { Pound(Position()); });
}

void Boss1_Form1_Mucus::Describe(Fields& fields) {
  BossShot::Describe(fields);
  fields.Required("bulletSource", bulletSource);
}

void Boss1_Form1_Mucus::OnEventSkill() {
  if (!target) return;
  // Victim and time are captured by value, because this runs when the shot lands, and `target` may
  // have been chosen anew by then.
  const auto stick = [victim = target,
                      time = data->StatsAs<Boss1Form1Data>().timeRope](Vec3 point) {
    // The rope needs a closer hit than the splash does: a victim 0.8 from the landing point is
    // within the splash of 1, but beyond the grip of 0.5.
    if (!victim || glm::distance(victim->Position(), point) >= kMucusGrip) return;
    Affect(*victim, &IDeactivate::Deactive, "MucusRope", time);
  };
  // The shot is aimed at the place where the target stands now, so a target that moves on can
  // escape the rope.
  PoolingManager::Take<BulletParabol>(*bulletSource, posAttack->Position())
      .Fire(target->Position(), MakeDamager(), kShotSplash, layerTarget, stick);
  AudioManager::PlaySoundStatic("bullet_shoot");
}

void Boss1_Form1_Smash::Describe(Fields& fields) {
  BossAction::Describe(fields);
  fields.Required("layerTarget", layerTarget);
}

void Boss1_Form1_Smash::OnEventSkill() {
  // The victims are looked up again on the event: those who came near since CanAction are stunned,
  // and those who left are spared.
  for (const Object* victim : Victims()) {
    Affect(*victim, &IStun::Stun, "MagicRope", data->StatsAs<Boss1Form1Data>().timeStun);
  }
  CameraVibrate::Vibrate(kShakeSeconds);
}

void Boss1_Form1_Summon::Describe(Fields& fields) {
  BossAction::Describe(fields);
  fields.Required("summoningPileSource", summoningPileSource);
}

void Boss1_Form1_Summon::OnEventSkill() {
  // At least one road is needed, since the pick is used as an index straight away.
  const std::vector<Lanes>& roads = Map::GetPaths(PathType::road);
  const Lanes& road = roads[Random().Int(0, roads.size())];
  // The first lane stands for the whole road. On a length of 30, the pile is set up at a distance
  // between 10 and 15.
  const float length = road[0].Length();
  PoolingManager::Take<SummoningPile>(*summoningPileSource)
      .Setup(road, Random().Float(length / 3, length / 2));
}

void Boss1_Form1_Main::Describe(Fields& fields) { fields.Required("boss2", boss2); }

// The second form is woken in the arrival callback, so it does not appear while the spirit is
// still on its way.
void Boss1_Form1_Main::Action() {
  Require<TargetMovement>()->SetTarget(PlaceOf(boss2->Owner()), [this] {
    Owner().SetActive(false);
    boss2->Appear();
  });
}

void Boss1_Form1_Transform::Describe(Fields& fields) {
  fields.Required("main", main);
  fields.Optional("stateDie", stateDie);
}

void Boss1_Form1_Transform::OnCreate() {
  OnClipEvent(*this, stateDie, [this] {
    // The spirit is moved to the fallen form before it is switched on and sent off, so that its
    // flight starts from there.
    main->Owner().SetPosition(Position());
    main->Owner().SetActive(true);
    main->Action();
    // Only the skeleton's object is pushed back in depth; the owner keeps its position and stays
    // active.
    Owner().RequireInChildren<Skeleton>()->Owner().SetLocalPosition(kBehindEverything);
  });
}

void Boss1_Form2_Attack::Describe(Fields& fields) {
  Boss_Attack::Describe(fields);
  fields.Required("stateAttack1", stateAttack1);
  fields.Required("stateAttack2", stateAttack2);
  fields.Required("posAttack1", posAttack1);
  fields.Required("posAttack2", posAttack2);
  fields.Required("explosiveSource", explosiveSource);
}

void Boss1_Form2_Attack::OnEventAttack(std::string_view animation) {
  // Events of other clips are ignored. Without this test they would count as the second blow, as
  // the choice below tells only the first one apart.
  if (animation != stateAttack1 && animation != stateAttack2) return;
  const Vec3 spot = (animation == stateAttack1 ? posAttack1 : posAttack2)->Position();
  // A new damager is made for each victim, so nothing that is done to one carries over to the
  // next.
  for (Object* victim : FindTarget::GetTargets(spot, kBlowRange, LayerTarget()))
    Hit(victim, *MakeDamager());
  PoolingManager::GetObjectPooled(*explosiveSource, spot);
  CameraVibrate::Vibrate(kShakeSeconds);
  AudioManager::PlaySoundStatic("explosive_type2");
}

void Boss1_Form2_HandShoot::Describe(Fields& fields) {
  BossShot::Describe(fields);
  fields.Required("rocketSource", rocketSource);
}

void Boss1_Form2_HandShoot::OnEventSkill() {
  // The target was picked when the clip began, and may be gone by the time of its event.
  if (!target) return;
  PoolingManager::Take<Rocket>(*rocketSource, posAttack->Position())
      .Fire(*target, MakeDamager(), layerTarget, kShotSplash);
}

}  // namespace tg
