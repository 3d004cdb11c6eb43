/*
 * Shows the hand with game time stopped and the camera still until a condition holds, then gives
 * everything back. The button form confines input, finds the button's point and hands over to the
 * point form, whose EndHint also lifts the confinement.
 */
#include "screens/lessons/game_tutorial_base.h"

#include "battle/camera/camera_movement.h"
#include "foundation/time/time_game.h"
#include "foundation/util/camera_manager.h"
#include "platform/render/camera.h"
#include "screens/lessons/hand.h"

namespace tg {

void Game_Tutorial_Base::EndHint() {
  TimeGame::SetTimeTutorial(1);
  Camera_Movement::SetActive(true);
  Hand::Instance()->TurnOff();
  UIActivateTutorial::ActiveAll();
}

Routine Game_Tutorial_Base::IEHint(Vec2 pos1, Vec2 pos2, Condition condition) {
  Camera_Movement::SetActive(false);
  TimeGame::SetTimeTutorial(0);
  co_await EndOfFrame();
  // Equal points mean a tap, different ones a drag.
  pos1 == pos2 ? Hand::Instance()->Hint(pos1) : Hand::Instance()->Hint(pos1, pos2);
  co_await Until(std::move(condition));
  EndHint();
}

Routine Game_Tutorial_Base::IEHint(Handle<Object> button, Condition condition) {
  UIActivateTutorial::ActiveOnly(button);
  co_await EndOfFrame();
  Vec3 point = button->Position();
  // Things on the map have world positions, while the hand needs interface ones.
  if (Camera::Showing(*button)->world) point = PositionChanger::Change(point, "main", "ui");
  co_await IEHint(point, point, std::move(condition));
}

}  // namespace tg
