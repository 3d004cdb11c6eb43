#include "battle/movement/character_motor.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "battle/controller/game_play_controller.h"
#include "battle/map/wind_manager.h"
#include "platform/base/error.h"

namespace tg {

using Extensions::PlusPercent;

void Character_Motor::OnCreate() {
  data = Require<Object_Data>();
  affect = Require<Character_Affect>();
  affect->SetListener(this);
  for (const Object* above = bodyRotate; above; above = above->Parent()) {
    if (above == &Owner()) body = bodyRotate;
  }
}

float Character_Motor::SpeedMovement() const {
  if (!data->IsLife()) return 0;
  if (still.stale || still.record != data->data) [[unlikely]] {
    still = WorkOutStill();
  }
#if __has_feature(address_sanitizer)
  // An effect that forgot to tell would show here, in every test of the sanitizers' build.
  const Still fresh = WorkOutStill();
  if (fresh.halted != still.halted || fresh.speed != still.speed) {
    Fail("the speed that {} keeps is out of date", Owner().Path());
  }
#endif
  if (still.halted || GamePlay_Controller::HasEnded()) return 0;
  return still.speed * (1 + wind);
}

Character_Motor::Still Character_Motor::WorkOutStill() const {
  if (affect->IsStun() || affect->IsFreeze() || affect->PercentageWeaken() > 0) {
    return {.record = data->data, .halted = true};
  }
  return {.record = data->data,
          .speed = data->StatsAs<CharacterData>().speedMovement *
                   PlusPercent(-affect->PercentageSlow()) *
                   PlusPercent(affect->PercentageSpeedup()) *
                   PlusPercent(affect->PercentageSpeed())};
}

void Character_Motor::HeadFor(Vec3 next) {
#if __has_feature(address_sanitizer)
  if (body && body != bodyRotate.Get()) Fail("the body of {} is gone", Owner().Path());
#endif
  // A step would otherwise look up the body in the table of lives, a line of memory of its own.
  if (Object* turned = body ? body : bodyRotate.Get()) Extensions::FlipTo(*turned, 1, next);
  if (const WindManager* weather = WindManager::Instance()) {
    wind = weather->Intensity() * glm::sign(next.x - Position().x);
  }
}

}  // namespace tg
