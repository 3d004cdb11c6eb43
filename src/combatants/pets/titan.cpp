/*
 * Gives Titan a timed shield for his hero and a stomp that first hurts, then slows each foe within
 * 1.5 units, whatever his own attack range.
 */
#include "combatants/pets/titan.h"

#include "battle/combat/status_effects.h"

namespace tg {
namespace {

constexpr float kStompRange = 1.5f;

}  // namespace

void Titan_Skill1::OnEventSkill() {
  Affect(*data->hero, &IShield::Shield, "Shield", data->StatsAs<TitanData>().timeShieldSkill1);
}

void Titan_Skill2::OnEventSkill() {
  const auto& stats = data->StatsAs<TitanData>();
  for (Object* foe : Foes(kStompRange)) {
    // Each foe gets a fresh damager, so nothing done to one hit carries over to the next.
    Hit(foe, *Damager::Make(stats.damageSkill2, this));
    Affect(*foe, &ISlow::Slow, stats.percentSlowSkill2, stats.timeSlowSkill2);
  }
}

}  // namespace tg
