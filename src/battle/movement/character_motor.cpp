#include "battle/movement/character_motor.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "battle/controller/game_play_controller.h"
#include "battle/map/wind_manager.h"

namespace tg {

using Extensions::PlusPercent;

void Character_Motor::OnCreate() {
  data = Require<Object_Data>();
  affect = Require<Character_Affect>();
}

float Character_Motor::SpeedMovement() const {
  if (!data->IsLife() || affect->IsStun() || affect->IsFreeze() || affect->PercentageWeaken() > 0 ||
      GamePlay_Controller::HasEnded()) {
    return 0;
  }
  return RecordSpeed() * PlusPercent(-affect->PercentageSlow()) *
         PlusPercent(affect->PercentageSpeedup()) * PlusPercent(affect->PercentageSpeed()) *
         (1 + wind);
}

float Character_Motor::RecordSpeed() const {
  if (data->data != speedRecord) [[unlikely]] {
    recordSpeed = data->StatsAs<CharacterData>().speedMovement;
    speedRecord = data->data;
  }
  return recordSpeed;
}

void Character_Motor::HeadFor(Vec3 next) {
  if (bodyRotate) Extensions::FlipTo(*bodyRotate, 1, next);
  if (const WindManager* weather = WindManager::Instance()) {
    wind = weather->Intensity() * glm::sign(next.x - Position().x);
  }
}

}  // namespace tg
