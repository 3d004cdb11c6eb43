#pragma once

#include <functional>

#include "platform/input/pointers.h"
#include "platform/scene/component.h"

namespace tg {

namespace UIActivateTutorial {

/// Only `button` takes input from now on; nothing does if it is null.
inline void ActiveOnly(Object* button) { Pointers::Confine(button); }
inline void ActiveAll() { Pointers::Unconfine(); }

}  // namespace UIActivateTutorial

/// The hints that lessons are made of. Each stops the game and shows the hand until `condition`
/// holds. Points are those of the interface.
class Game_Tutorial_Base : public Component {
 public:
  using Condition = std::function<bool()>;

  /// Gives the player back the time, the camera and the controls.
  static void EndHint();

  void OnDisable() override { UIActivateTutorial::ActiveAll(); }

  RoutineHandle HandHandle(Vec2 pos, Condition condition) {
    return HandHandle(pos, pos, std::move(condition));
  }
  RoutineHandle HandHandle(Vec2 pos1, Vec2 pos2, Condition condition) {
    return StartRoutine(IEHint(pos1, pos2, std::move(condition)));
  }
  /// Nothing but the button, which may be a thing on the map, takes input meanwhile.
  RoutineHandle ButtonHandle(Object& button, Condition condition) {
    return StartRoutine(IEHint(&button, std::move(condition)));
  }

 private:
  Routine IEHint(Vec2 pos1, Vec2 pos2, Condition condition);
  Routine IEHint(Handle<Object> button, Condition condition);
};

}  // namespace tg
