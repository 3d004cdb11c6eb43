#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// The one object that the player has marked for everyone to attack.
namespace IndicativeTargetManager {

/// Start-up hook: every change of scene clears the mark.
void Init();

Object* Target();
void SetTarget(Object* target);

}  // namespace IndicativeTargetManager

/// The rule that characters and towers share: the marked object if the attacker accepts it, else
/// its current target while it still accepts that, else the first that it finds, else null.
template <class Attacker>
Object* ChooseTarget(const Attacker& attacker) {
  for (Object* known : {IndicativeTargetManager::Target(), attacker.TargetCurrent()}) {
    if (known && attacker.AcceptTarget(*known)) return known;
  }
  const std::vector<Object*> found = attacker.GetTargets();
  return found.empty() ? nullptr : found.front();
}

}  // namespace tg
