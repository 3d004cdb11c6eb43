/*
 * Drives effects that strike an area, either at once, over time or on an animation. ArrowRain and
 * FireStorm run as routines and switch themselves off after an afterglow, while StraightLightning
 * splashes right away. MagicBean and Sword are first armed with a point, damager, range and
 * layers, and discharge later.
 */
#include "combatants/projectiles/area_effects.h"

#include "battle/camera/camera_vibrate.h"
#include "battle/combat/object_manager.h"
#include "battle/effects/particle_tools.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "foundation/util/rig_animation.h"

namespace tg {
namespace {

constexpr float kAfterglowSeconds = 2;
constexpr float kRainHeight = 5, kRainSplash = 0.5f, kLongestRainGap = 0.3f;
constexpr float kLightningScale = 0.4f;

}  // namespace

void ArrowRain::Fire(Vec3 point, SharedDamager damager, float range, int countArrow,
                     LayerMask layerTarget) {
  Owner().SetScale(range);
  Restart(IEFire(point, std::move(damager), range, countArrow, layerTarget));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine ArrowRain::IEFire(Vec3 point, SharedDamager damager, float range, int countArrow,
                          LayerMask layerTarget) {
  for (int i = 0; i < countArrow; ++i) {
    // Draws reach twice the range and are pulled back to its edge: with a range of 2, a draw 3
    // away lands at 2, and one 1 away stays. This puts many arrows on the rim.
    const Vec3 aside(MoveTowards(Vec2(0), Random().InCircle(2 * range), range), 0);
    // Arrows start twice as far out as they land, so they slant inwards: one landing 1 to the side
    // starts 2 to the side and 5 up. The damager is copied, not moved, since later arrows need it
    // too.
    PoolingManager::Take<ArrowStraightArea>(*arrowSource,
                                            point + 2.f * aside + Vec3(0, kRainHeight, 0))
        .Fire(point + aside, damager, kRainSplash, layerTarget);
    co_await Seconds(Random().Float(0, kLongestRainGap));
  }
  Extensions::SetOff(*this, kAfterglowSeconds);
}

void FireStorm::Fire(SharedDamager damager, float range, float time, LayerMask layerTarget) {
  Owner().RequireInChildren<ParticleTimer>()->SetTimeParticle(time);
  Restart(IEFire(std::move(damager), range, time, layerTarget));
}

Routine FireStorm::IEFire(SharedDamager damager, float range, float time, LayerMask layerTarget) {
  // Splashes fall at the start of each second, so 2.5 seconds give three, at 0, 1 and 2, and a
  // time of 0 gives none.
  for (float left = time; left > 0; --left) {
    SplashAgain(*damager, range, layerTarget);
    co_await Seconds(1);
  }
  Extensions::SetOff(*this, kAfterglowSeconds);
}

void StraightLightning::Fire(Vec3 point, const SharedDamager& damager, float range,
                             LayerMask layerTarget) {
  Owner().SetPosition(point);
  Owner().SetScale(range * kLightningScale);
  Splash(*damager, range, layerTarget);
}

// Stores what a later discharge needs, since the strike comes after Fire has returned.
void TimedWeapon::Arm(Vec3 point, SharedDamager record, float reach, LayerMask layers) {
  Owner().SetPosition(point);
  damager = std::move(record);
  range = reach;
  layerTarget = layers;
}

void MagicBean::OnCreate() {
  Require<RigAnimation>()->Event.Add(this, [this](const auto& animation, const auto&) {
    // Other animations of the bean pass through here too and must not set it off.
    if (animation == stateAppear) Discharge();
  });
}

void MagicBean::Fire(Vec3 point, SharedDamager damager, float range, float time,
                     LayerMask layerTarget) {
  // Armed before Init, so that an appearance started by it finds the damager and range in place.
  Arm(point, std::move(damager), range, layerTarget);
  Require<ObjectManager>()->Init();
  Extensions::SetOff(*this, time);
}

void Sword::Fire(Vec3 point, SharedDamager damager, float range, LayerMask layerTarget) {
  // Fire only scales and arms the sword; the damage, shake and sound wait for Attack.
  Owner().SetScale(range);
  Arm(point, std::move(damager), range, layerTarget);
}

void Sword::Attack() {
  Discharge();
  CameraVibrate::Vibrate(0.5f);
  AudioManager::PlaySoundStatic("sword_thunder");
}

}  // namespace tg
