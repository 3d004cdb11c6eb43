/*
 * Equips a hero with magic balls, a burning aura and a fire storm, all drawing their numbers from
 * his stats. The intrinsic effects of a ball are drawn when its damager is made and travel with
 * it.
 */
#include "combatants/heroes/dazude.h"

#include "battle/combat/status_effects.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/pool/pooling_manager.h"

namespace tg {
namespace {

constexpr float kStormSeconds = 10;

}  // namespace

void Dazude_Attack::Describe(Fields& fields) {
  Hero_RangeAttack::Describe(fields);
  fields.Required("magicBallSource", magicBallSource);
}

SharedDamager Dazude_Attack::MakeDamager() {
  SharedDamager damager = Hero_RangeAttack::MakeDamager();
  const auto& stats = hero->StatsAs<HeroDazudeData>();
  if (hero->DrawIntrinsic(2, stats.percentIntrinsic2)) {
    // The duration is copied into the callback, since the ball lands some time after it is fired.
    // Each damager gets its own draw, so one ball may bind and the next may not.
    damager->onTakeDamage.AddForever([time = stats.timeIntrinsic2](Object& victim) {
      Affect(victim, &IStun::Stun, "FireRope", time);
    });
  }
  if (hero->DrawIntrinsic(3, stats.percentIntrinsic3))
    damager->actions.push_back(DamageAction::crit);
  return damager;
}

void Dazude_Attack::OnEventAttack() {
  PoolingManager::Take<MagicBall>(*magicBallSource, posAttack->Position())
      .Fire(*target, MakeDamager());
}

void Dazude_BurningAura::Touch(Object& target) {
  const Hero_Data& hero = *Require<Hero_Data>();
  // The stat is a percentage: at 20, a hero with 50 damage burns for 10 a touch.
  const float share = hero.StatsAs<HeroDazudeData>().percentIntrinsic1 / 100;
  Hit(&target, *Damager::Make(hero.Damage() * share, this));
}

void Dazude_Skill::Describe(Fields& fields) {
  Hero_Skill::Describe(fields);
  fields.Required("fireStormSource", fireStormSource);
}

void Dazude_Skill::OnEventSkill() {
  const SharedDamager damager = MakeDamager();
  // The storm is given a tenth of the skill's damage, so 300 becomes 30, along with the ten
  // seconds it lasts.
  damager->damage /= kStormSeconds;
  PoolingManager::Take<FireStorm>(*fireStormSource, skillPoint, Range())
      .Fire(damager, Range(), kStormSeconds, LayerTarget());
}

}  // namespace tg
