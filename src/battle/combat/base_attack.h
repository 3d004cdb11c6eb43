#pragma once

#include "battle/combat/object_manager.h"

namespace tg {

/// The loop behind every attacker, skill and producer: act, wait a cycle, act again. It runs from
/// the start of its object's life until that is deactivated.
class Base_Attack : public Component, public IObjectInit, public IObjectDestroy {
 public:
  void OnObjectInited() override;
  void OnObjectDestroyed() override {}

  /// The wait after an action.
  virtual float TimeAttack() const = 0;
  /// False once the battle has ended. Overrides add to this condition.
  virtual bool CanAttack() const;

  /// Cuts the current wait short, or else the next.
  bool ignoreWaitAttack = false;

 protected:
  /// The wait before the first action.
  virtual float TimeDelay() const { return 0; }
  /// Acts once, and says whether there was anything to do.
  virtual bool Attack() = 0;

 private:
  Routine IEAction();

  RoutineHandle loop;
};

}  // namespace tg
