/*
 * Sends a stream of icons along curves from one object to another, with a sound as they land.
 * EffectManager picks the icon and destination, BonusEffect launches pooled icons over successive
 * frames, and EffectMove carries each along its path. The callback given to Show is handed to each
 * icon, so it runs once per icon and not once per shower.
 */
#include "screens/menu/effect_manager.h"

#include <cmath>

#include "battle/movement/path_movement.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/gift.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/bezier.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"

namespace tg {
namespace {

constexpr float kScatter = 0.5f;
constexpr float kUnitsPerSpeed = 10;

}  // namespace

void EffectMove::Move(Vec3 positionMediate, const Object& end, float speed) {
  PathMovement& movement = *Require<PathMovement>();
  movement.speed = speed * kUnitsPerSpeed;
  // Three control points make the curve: it leaves the current position, bends towards the middle
  // point and ends where `end` stands now. A target that moves later is not followed.
  const std::array controls{Position(), positionMediate, end.Position()};
  movement.SetPath(Bezier::GetBezier(controls, speed * Clock::RealStep()), 0, [this] {
    if (onEnd) onEnd();
    Owner().SetActive(false);
  });
}

void BonusEffect::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Optional("radius", radius);
  fields.Optional("countSeed", countSeed);
  fields.Required("speedSeed", speedSeed);
  fields.Required("size", size);
}

void BonusEffect::Show(Object& start, Object& target, const Sprite* iconBonus,
                       std::function<void()> callBack) {
  onEnd = std::move(callBack);
  StartRoutine(ShowControl(&start, &target, iconBonus));
}

Routine BonusEffect::ShowControl(Handle<Object> start, Handle<Object> target,
                                 const Sprite* iconBonus) {
  // One icon leaves per frame, so the default 50 take 50 frames to launch.
  for (int i = 0; i < countSeed; ++i) {
    const Vec3 from = start->Position() + Vec3{Random().Float(-kScatter, kScatter),
                                               Random().Float(-kScatter, kScatter), 0};
    EffectMove& seed = PoolingObject::LookUpFromPool(listSeed, *source, Owner());
    seed.onEnd = onEnd;
    seed.Require<Image>()->SetSprite(iconBonus);
    // The position has to be set before Move, which takes it as the start of the curve.
    seed.Owner().SetPosition(from);
    seed.Owner().SetScale(Random().Float(size.x, size.y));
    const float angle = glm::radians(static_cast<float>(Random().Int(0, 360)));
    // The bend lies `radius` away from the start in a random direction. With radius 1 and an angle
    // of 90 degrees it is one unit straight above.
    seed.Move(from + radius * Vec3(std::cos(angle), std::sin(angle), 0), *target,
              Random().Float(speedSeed.x, speedSeed.y));
    co_await NextFrame();
  }
}

void EffectManager::PopStruct::Describe(Fields& fields) {
  fields.Required("transform", transform);
  fields.Required("icon", icon);
}

void EffectManager::Pop(int index, Object& from, Object& end) {
  Require<BonusEffect>()->Show(from, end, popStructs.at(index).icon,
                               [] { AudioManager::PlaySoundStatic("stone"); });
}

// Gifts of other kinds fly nothing.
void EffectManager::PopGift(const Gift& gift, Object& from) {
  if (gift.giftID == GiftID::gem) Pop(kGem, from);
  if (gift.giftID == GiftID::crystal) Pop(kCrystal, from);
}

}  // namespace tg
