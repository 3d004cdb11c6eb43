/*
 * Adds chance effects to a hero's hammer blows, a slowing aura, and a leap that strikes where he
 * lands. A pillar is drawn for when an attack begins, and lightning when its blow lands. The leap
 * is split in the same way: `StartAction` sends him off, and the animation's event does the harm.
 */
#include "combatants/heroes/grimstone.h"

#include "battle/camera/camera_vibrate.h"
#include "battle/combat/object_life.h"
#include "battle/combat/status_effects.h"
#include "battle/movement/parabol_movement.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/projectiles/area_effects.h"
#include "foundation/pool/pooling_manager.h"

namespace tg {
namespace {

constexpr float kLightningRange = 0.5f;
// Longer than the one second between an aura's touches, so an enemy that stays close is slowed
// without a gap.
constexpr float kSlowSeconds = 1.2f;

}  // namespace

void Grimstone_Attack::Describe(Fields& fields) {
  Hero_MeleeAttack::Describe(fields);
  fields.Required("stonePillarSource", stonePillarSource);
  fields.Required("lightningSource", lightningSource);
}

void Grimstone_Attack::Attack(Object& chosen) {
  Hero_MeleeAttack::Attack(chosen);
  const auto& stats = hero->StatsAs<HeroGrimstoneData>();
  if (!hero->DrawIntrinsic(1, stats.percentIntrinsic1)) return;
  Object& pillar = PoolingManager::GetObjectPooled(*stonePillarSource, chosen.Position());
  pillar.Require<ObjectManager>()->Init();
  // Set after `Init`, so that the pillar's time from the stats is the last word.
  pillar.Require<Object_Life>()->SetTime(stats.timeIntrinsic1);
}

void Grimstone_Attack::OnEventAttack() {
  // Read before the blow, which may finish the target; the lightning still needs the place where
  // it stood.
  const Vec3 point = target->Position();
  Hero_MeleeAttack::OnEventAttack();
  if (!hero->DrawIntrinsic(3, hero->StatsAs<HeroGrimstoneData>().percentIntrinsic3)) return;
  PoolingManager::Take<StraightLightning>(*lightningSource, point)
      .Fire(point, MakeDamager(), kLightningRange, LayerTarget());
}

void Grimstone_Slow::Touch(Object& target) {
  const float slow = Require<Hero_Data>()->StatsAs<HeroGrimstoneData>().percentIntrinsic2;
  Affect(target, &ISlow::Slow, slow, kSlowSeconds);
}

void Grimstone_Skill::Describe(Fields& fields) {
  Hero_Skill::Describe(fields);
  fields.Required("explosiveSource", explosiveSource);
  fields.Required("posSkill", posSkill);
}

void Grimstone_Skill::StartAction(Vec3 point, const std::function<void()>& callback) {
  Hero_Skill::StartAction(point, callback);
  // The landing point becomes his destination too, so he has no older one to walk back to. `Stop`
  // then halts his walking, and the parabola alone carries him there.
  Require<Ally_Controller>()->SetDestination(point);
  Require<Ally_Motor>()->Stop();
  Require<ParabolMovement>()->SetDestination(point, nullptr);
}

void Grimstone_Skill::OnEventSkill() {
  // Searches around where he is at the event, not around the point given to `StartAction`, so the
  // event has to come once he has landed.
  for (Object* target : FindTarget::GetTargets(Position(), Range(), LayerTarget())) {
    // The stun goes on before the hit, and each target gets a newly made damager.
    Affect(*target, &IStun::Stun, "Stun", data->StatsAs<HeroGrimstoneData>().timeSkill);
    Hit(target, *MakeDamager());
  }
  CameraVibrate::Vibrate(1);
  PoolingManager::GetObjectPooled(*explosiveSource, posSkill->Position(), Range());
}

}  // namespace tg
