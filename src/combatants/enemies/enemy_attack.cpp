/*
 * Ties an enemy's choice of target to its attack animation. Attack stores the target and starts a
 * clip on the attack track, and the clip's events lead to OnEventAttack, where a subclass lands
 * the blow. While that track is busy the enemy counts as in battle and is held, and each change of
 * the track has the hold worked out again.
 */
#include "combatants/enemies/enemy_attack.h"

#include "battle/combat/tracks.h"
#include "battle/map/map_layout.h"
#include "battle/movement/path_movement.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kPeacefulStretch = 1.5f;

}  // namespace

void Enemy_Attack::Describe(Fields& fields) {
  Object_Attack::Describe(fields);
  fields.Optional("bodyRotate", bodyRotate);
  fields.Optional("stateAttacks", stateAttacks);
}

void Enemy_Attack::OnCreate() {
  Object_Attack::OnCreate();
  anim = Owner().RequireInChildren<Skeleton>();
  movement = Require<PathMovement>();
  anim->onEvent.Add(this, &Enemy_Attack::AnimationState_Event);
  anim->AddTrackListener(this);
  HoldChanged();
}

void Enemy_Attack::OnDestroy() {
  Object_Attack::OnDestroy();
  // The skeleton may be gone before this component, so the handle is tested before the listener is
  // taken off.
  if (Skeleton* skeleton = anim) skeleton->RemoveTrackListener(this);
}

bool Enemy_Attack::CanAttack() const {
  // A thrower that halted beyond the field, where nobody can walk, would never be reached.
  return Object_Attack::CanAttack() && movement->distanceCurrent > kPeacefulStretch &&
         kMapView.Contains(Vec2(Position()));
}

bool Enemy_Attack::InBattle() const {
  return Object_Attack::InBattle() || anim->IsBusy(kAttackTrack);
}

bool Enemy_Attack::WorkOutHold() const {
  // The base's OnCreate runs before anim is set, so an empty handle has to count as not busy.
  const Skeleton* skeleton = anim;
  return Object_Attack::WorkOutHold() || (skeleton && skeleton->IsBusy(kAttackTrack));
}

void Enemy_Attack::OnTrackBusy(int track, bool) {
  if (track == kAttackTrack) HoldChanged();
}

bool Enemy_Attack::AcceptTarget(const Object& candidate) const {
  if (!Object_Attack::AcceptTarget(candidate)) return false;
  const Object_Attack* fighter = candidate.Get<Object_Attack>();
  // Accepts a unit that cannot fight, one with no target, and one already fighting this enemy. A
  // unit fighting another enemy is refused.
  return !fighter || !fighter->TargetCurrent() || fighter->TargetCurrent() == &Owner();
}

void Enemy_Attack::Attack(Object& chosen) {
  target = &chosen;
  anim->PlayWithin(kAttackTrack, GetStateAttack(), TimeAttack());
  if (bodyRotate) Extensions::FlipTo(*bodyRotate, 1, chosen.Position());
}

std::string Enemy_Attack::GetStateAttack() { return Extensions::RandomValue(stateAttacks); }

void Enemy_Attack::AnimationState_Event(std::string_view animation, std::string_view) {
  // Events of other clips are dropped. A subclass whose GetStateAttack returns a name outside
  // stateAttacks would get no blows unless it overrides this method too.
  if (std::ranges::count(stateAttacks, animation) > 0) OnEventAttack(animation);
}

}  // namespace tg
