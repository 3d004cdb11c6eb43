/*
 * Plays out the end of a knocked-down unit. The onKnockedDown signal starts a routine that plays
 * the death clip with smoke and a random sound, waits, fades the skeleton and then calls
 * DestroyObject. Opacity is restored in OnDisable, so that the next life starts visible.
 */
#include "battle/combat/object_skel_destroyed.h"

#include "battle/combat/object_manager.h"
#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

// Counted from the end of the death clip, not from the knock-down.
constexpr float kLyingSeconds = 2;

}  // namespace

void ObjectSkel_Destroyed::Describe(Fields& fields) {
  fields.Required("smokeSource", smokeSource);
  fields.Optional("sounds", sounds);
  fields.Optional("stateDie", stateDie);
}

void ObjectSkel_Destroyed::OnCreate() {
  anim = Owner().RequireInChildren<Skeleton>();
  Require<Object_TakeDamage>()->onKnockedDown.Add(
      this, [this](Object&, Component*) { Restart(IEDestroyed()); });
}

// Here and not after the fade, since the unit may be taken away or revived while it lies there.
void ObjectSkel_Destroyed::OnDisable() { anim->look.color.a = 1; }

Routine ObjectSkel_Destroyed::IEDestroyed() {
  // Drops whatever the other tracks were playing, so that only the death clip runs on.
  anim->ClearTracks();
  anim->Play(kDeathTrack, stateDie);
  PoolingManager::GetObjectPooled(*smokeSource, Extensions::Center(Owner()));
  if (!sounds.empty())
    AudioManager::PlaySoundStatic(sounds[CosmeticRandom().Int(0, std::ssize(sounds))]);

  // A death clip of 1.5 seconds makes this wait 3.5 seconds.
  co_await Seconds(anim->Duration(stateDie) + kLyingSeconds);
  // Opacity falls by the seconds that each frame takes, so the fade lasts about one second at any
  // frame rate.
  for (float alpha = 1; alpha > 0; alpha -= Clock::Step()) {
    anim->look.color.a = alpha;
    co_await NextFrame();
  }
  Require<ObjectManager>()->DestroyObject();
}

}  // namespace tg
