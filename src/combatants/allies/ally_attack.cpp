#include "combatants/allies/ally_attack.h"

#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/allies/ally_motor.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

// So that a fighter is drawn in front of its foe.
constexpr float kStepForward = 0.1f;
// How far short of its spot it may be stopped, by a rock or the water, and still strike.
constexpr float kLunge = 0.4f;

}  // namespace

void Ally_Attack::Describe(Fields& fields) {
  Object_Attack::Describe(fields);
  fields.Required("bodyRotate", bodyRotate);
  fields.Optional("stateAttacks", stateAttacks);
  fields.Optional("melee", melee);
}

void Ally_Attack::OnCreate() {
  Object_Attack::OnCreate();
  anim = Owner().RequireInChildren<Skeleton>();
  motor = Require<Ally_Motor>();
  controller = Require<Ally_Controller>();
  anim->onEvent.Add(this, &Ally_Attack::AnimationState_Event);
  // A fallen ally holds nobody up.
  Require<Object_TakeDamage>()->onKnockedDown.Add(this, [this](Object&, Component*) {
    SetTargetCurrent(nullptr);
    motor->Stop();
  });
}

bool Ally_Attack::CanAttack() const { return Object_Attack::CanAttack() && !motor->Moving(); }

Vec3 Ally_Attack::Root() const { return controller->posFlag; }

void Ally_Attack::CancelAttack() {
  Object_Attack::CancelAttack();
  anim->ClearTrack(kAttackTrack);
}

void Ally_Attack::Attack(Object& chosen) {
  target = &chosen;
  const Vec3 foe = chosen.Position();
  const float reach = FindTarget::RadiusOf(chosen) + RangeToAttack();
  const Vec3 spot = melee ? foe - Vec3(reach * glm::sign(foe.x - Position().x), kStepForward, 0)
                          : MoveTowards(foe, Position(), reach);
  motor->SetDestination(spot, [this, spot](bool arrived) {
    if (arrived || PlaneDistance(Position(), spot) <= kLunge) return CallAttack();
    // It lets go of a foe that it can't get at, or the two would wait for each other for ever.
    SetTargetCurrent(nullptr);
    ReturnIdle();
  });
}

void Ally_Attack::CallAttack() {
  if (!target || !Object_Attack::CanAttack()) return;
  anim->PlayWithin(kAttackTrack, GetStateAttack(), TimeAttack());
  Extensions::FlipTo(*bodyRotate, 1, target->Position());
}

void Ally_Attack::Engage(Object* next) {
  if (Object_Attack* old = TargetCurrent() ? TargetCurrent()->Get<Object_Attack>() : nullptr) {
    old->RemoveAttacker(Owner());
  }
  if (Object_Attack* foe = next ? next->Get<Object_Attack>() : nullptr) {
    foe->AddAttacker(Owner());
  }
}

void Ally_Attack::ReturnIdle() { motor->SetDestination(Root()); }

std::string Ally_Attack::GetStateAttack() { return Extensions::RandomValue(stateAttacks); }

void Ally_Attack::AnimationState_Event(std::string_view animation, std::string_view) {
  if (target && std::ranges::count(stateAttacks, animation) > 0) OnEventAttack();
}

void Ally_MeleeAttack::Describe(Fields& fields) {
  Ally_Attack::Describe(fields);
  fields.Optional("sounds", sounds);
}

void Ally_MeleeAttack::SetTargetCurrent(Object* next) {
  Engage(next);
  Ally_Attack::SetTargetCurrent(next);
}

void Ally_MeleeAttack::OnEventAttack() {
  Hit(target, *MakeDamager());
  AudioManager::PlaySoundStatic(Extensions::RandomValue(sounds));
}

}  // namespace tg
