/*
 * Holds the states that disable or speed up a tower and the jump that goes with a change. Other
 * code reads them through IsDeactive and IsAction, the latter being simply whether the effect
 * object is active.
 */
#include "combatants/towers/tower_condition.h"

#include "combatants/towers/tower_attack.h"
#include "platform/animation/animator.h"

namespace tg {

void Tower_Affect::Deactive(std::string effectName, float time) {
  if (!Owner().IsActiveInScene()) return;
  deactiveEffects.Begin(effectName, *effectManager);
  After(time, [this, name = std::move(effectName)] { deactiveEffects.End(name, *effectManager); });
}

void Tower_Affect::OnObjectDestroyed() {
  deactiveEffects.Clear();
  effectManager->Cleans();
}

void Tower_Powerup::Describe(Fields& fields) {
  fields.Required("effect", effect);
  fields.Required("selection", selection);
}

void Tower_Powerup::OnObjectDestroyed() {
  effect->SetActive(false);
  selection->SetActive(false);
}

void Tower_Powerup::Action(float time) {
  Require<Tower_Attack>()->ignoreWaitAttack = true;
  Require<Tower_Jump>()->Action();
  effect->SetActive(true);
  // Drops the timer of an earlier call, which would otherwise end this one early: 5 seconds
  // renewed at second 3 must last until 8, not 5.
  StopRoutines();
  After(time, [this] { effect->SetActive(false); });
}

void Tower_Jump::Action() {
  if (Owner().IsActiveInScene()) Require<Animator>()->Play(stateJump);
}

}  // namespace tg
