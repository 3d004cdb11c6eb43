/*
 * Builds the special attacks of single enemy kinds on two ways of firing: a shot that follows the
 * target, and a lobbed one that flies to a point. Animation events trigger the shots, and some
 * kinds first choose their clip by the distance to the target. The sliding enemy works apart from
 * these, through one flag that its attack and its motor both read.
 */
#include "combatants/enemies/special_attacks.h"

#include "battle/effects/character_animate.h"
#include "combatants/projectiles/hazards.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/pool/pooling_manager.h"

namespace tg {
namespace {

constexpr int kGhostsInTurn = 3, kGhostsAtOnce = 5;
constexpr float kGhostGap = 0.2f;
constexpr float kFlaskBlast = 0.7f, kPoisonSeconds = 10, kPoisonRange = 1;
constexpr float kPoisonerReach = 1, kCasterReach = 0.5f;
constexpr float kSlideSpeedFactor = 7;

}  // namespace

void Enemy_RangeAttack::Describe(Fields& fields) {
  Enemy_Attack::Describe(fields);
  fields.Required(sourceField, source);
  fields.Required("posAttack", posAttack);
}

void Enemy_RangeAttack::Shoot(SharedDamager damager) {
  // The target can be gone by the time the animation reaches its event, or between the shots of a
  // routine; nothing is fired then.
  if (!target) return;
  PoolingManager::Take<SingleShot>(*source, posAttack->Position())
      .Fire(*target, std::move(damager));
}

void Enemy_RangeAttack::Lob(float blast, Landing landed) {
  if (!target) return;
  // Only the target's position is passed on, so a target that walks away can leave the blast
  // behind.
  PoolingManager::Take<BulletParabol>(*source, posAttack->Position())
      .Fire(target->Position(), MakeDamager(), blast, LayerTarget(), std::move(landed));
}

Routine Enemy19_Attack::IEFire() {
  for (int i = 0; i < kGhostsInTurn; ++i) {
    // Every ghost carries a full hit of its own. They leave at about 0, 0.2 and 0.4 seconds, and
    // `Shoot` looks at the target anew each time.
    Shoot(MakeDamager());
    co_await Seconds(kGhostGap);
  }
}

void Enemy22_Attack::OnEventAttack(std::string_view) {
  const SharedDamager damager = MakeDamager();
  // Divided once, before the loop, because all five ghosts hold this same damager: a hit of 50
  // becomes 10 for each.
  damager->damage /= kGhostsAtOnce;
  for (int i = 0; i < kGhostsAtOnce; ++i) Shoot(damager);
}

void Enemy23_Attack::Describe(Fields& fields) {
  Enemy_RangeAttack::Describe(fields);
  fields.Required("poisonSource", poisonSource);
  fields.Required("stateAttackMelee", stateAttackMelee);
}

std::string Enemy23_Attack::GetStateAttack() {
  // Reads the target without a check, so a target must be set when the clip is chosen.
  if (glm::distance(target->Position(), Position()) < kPoisonerReach) return stateAttackMelee;
  return Enemy_RangeAttack::GetStateAttack();
}

void Enemy23_Attack::AnimationState_Event(std::string_view animation, std::string_view event) {
  Enemy_RangeAttack::AnimationState_Event(animation, event);
  // Any event of the melee clip lands the blow.
  if (animation == stateAttackMelee) Hit(target, *MakeDamager());
}

void Enemy23_Attack::OnEventAttack(std::string_view) {
  // The callback holds copies of all it needs, so the pool's damage and layers are settled at the
  // throw, not at the landing. The flask's own blast uses a separate damager, made in `Lob`.
  Lob(kFlaskBlast, [pool = poisonSource, damager = MakeDamager(),
                    layers = LayerTarget()](Vec3 point) {
    PoolingManager::Take<Burn>(*pool, point).Fire(damager, kPoisonSeconds, kPoisonRange, layers);
  });
}

void Enemy37_Attack::Describe(Fields& fields) {
  Enemy_RangeAttack::Describe(fields);
  // `GetStateAttack` and `OnEventAttack` index this list directly, and so rely on both entries.
  fields.Check(stateAttacks.size() == 2, "stateAttacks are a shot and then a blow");
}

std::string Enemy37_Attack::GetStateAttack() {
  return stateAttacks[glm::distance(target->Position(), Position()) < kCasterReach ? 1 : 0];
}

void Enemy37_Attack::OnEventAttack(std::string_view animation) {
  // Goes by the clip that is playing, not by the present distance, so a target that moves during
  // the animation does not turn a shot into a blow.
  if (animation == stateAttacks[0]) return Shoot(MakeDamager());
  Hit(target, *MakeDamager());
}

void Enemy42_Slide::Describe(Fields& fields) {
  fields.Optional("stateRun", stateRun);
  fields.Required("stateSlide", stateSlide);
  fields.Required("timeLoad", timeLoad);
  fields.Required("timeSlide", timeSlide);
}

bool Enemy42_Slide::Attack() {
  SetSlide(true);
  After(timeSlide, [this] { SetSlide(false); });
  return true;
}

void Enemy42_Slide::SetSlide(bool value) {
  // The flag and the run clip change together here, so speed, attack and looks agree. `OnDisable`
  // also comes through here, so a slide cut short does not last into the next use.
  slide = value;
  Owner().RequireInChildren<CharacterAnimate>()->stateRun = slide ? stateSlide : stateRun;
}

float Enemy42_Motor::SpeedMovement() const {
  return Enemy_Motor::SpeedMovement() * (Require<Enemy42_Slide>()->Slide() ? kSlideSpeedFactor : 1);
}

}  // namespace tg
