/*
 * Puts a decoy in an enemy's place for a while and carries health over in both directions. One
 * routine hides the enemy, gives the decoy its health, waits until time is up or the decoy falls,
 * and then brings the enemy back with what is left.
 */
#include "combatants/enemies/dummy.h"

#include "battle/combat/find_target.h"
#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kEntranceSeconds = 1;
constexpr float kLargestScale = 2;

}  // namespace

void Dummy_Data::Setup(float hpCurrent, float most) {
  // Set first, so that anything reacting to the change of health reads the matching maximum.
  maxHp = most;
  SetHpCurrent(hpCurrent);
}

void Dummy::Describe(Fields& fields) {
  fields.Optional("stateAppear", stateAppear);
  fields.Required("stateIdles", stateIdles);
  fields.Optional("sounds", sounds);
}

Routine Dummy::IEAction(Handle<Object> target, float time) {
  Skeleton& anim = *Owner().RequireInChildren<Skeleton>();
  anim.PlayThenLoop(kIdleTrack, stateAppear, Extensions::RandomValue(stateIdles));
  Dummy_Data& data = *Require<Dummy_Data>();
  // The decoy has no health during its entrance; the enemy's is copied only afterwards.
  data.Setup(0, 1);

  ObjectPooled& pooled = *target->Require<ObjectPooled>();
  // Hiding a pooled object would otherwise return it to the pool, where it could be handed out
  // again while the decoy still stands in for it.
  pooled.poolWhenInactive = false;
  target->SetActive(false);
  // A target three times as wide as the decoy gives 3, which is cut to 2.
  Owner().SetScale(
      std::min(FindTarget::RadiusOf(*target) / FindTarget::RadiusOf(Owner()), kLargestScale));
  AudioManager::PlaySoundStatic(Extensions::RandomValue(sounds));
  co_await Seconds(kEntranceSeconds);

  Object_Data& enemy = *target->Require<Object_Data>();
  data.Setup(enemy.HpCurrent(), enemy.HpMax());
  const double due = Clock::Now() + time;
  co_await Until([&] { return Clock::Now() >= due || !data.IsLife(); });

  target->SetActive(true);
  pooled.poolWhenInactive = true;
  // Init starts the enemy afresh, so the remaining health must be written after it or the damage
  // the decoy took would be lost.
  target->Require<ObjectManager>()->Init();
  enemy.SetHpCurrent(data.HpCurrent());
  if (!enemy.IsLife()) target->Require<Object_TakeDamage>()->Execution();
  Owner().SetActive(false);
}

}  // namespace tg
