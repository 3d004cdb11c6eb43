/*
 * Starts a tower's attack animation and repeats its branch skill. Attack() stores the target
 * before the clip plays, because Fire() runs later, on the clip's event, and may need it then.
 */
#include "combatants/towers/tower_element.h"

#include "battle/combat/tracks.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kRetrySeconds = 0.5f;

}  // namespace

void AnimatedElement::OnCreate() {
  attack = Owner().RequireInParents<TowerTarget_Attack>();
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipEvent(*this, stateAttack, [this] { Fire(); });
}

void AnimatedElement::Attack() {
  mainTarget = attack->TargetCurrent();
  anim->PlayWithin(kAttackTrack, stateAttack, attack->TimeAttack());
}

void TowerElement_SkillAction::OnCreate() {
  data = Owner().RequireInParents<Tower_Data>();
  attack = Owner().RequireInParents<TowerTarget_Attack>();
}

Routine TowerElement_SkillAction::IEAction() {
  while (true) {
    co_await Until([this] { return CanAction(); });
    // A skill that found nothing to do tries again after half a second instead of waiting out
    // TimeAction().
    co_await Seconds(Action() ? TimeAction() : kRetrySeconds);
  }
}

}  // namespace tg
