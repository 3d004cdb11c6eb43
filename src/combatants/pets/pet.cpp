/*
 * Brings pets into battle and holds what their skills share. Hero_Pet summons the equipped pet
 * through Pet_Data::Summon and passes the hero's move orders on to it. A skill's Attack only
 * starts a clip, and the clip's event plays the sound and calls OnEventSkill. When a pet is
 * knocked down, Pet_Revival sets a tombstone to bring it back.
 */
#include "combatants/pets/pet.h"

#include "battle/combat/object_attack.h"
#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "battle/effects/tombstone_revival.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/heroes/hero_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kLeash = 1;
constexpr float kRevivalSeconds = 40;

}  // namespace

void Hero_Pet::OnStart() {
  const PetDatabase* record = Require<Hero_Data>()->database->PetEquipped();
  // A hero without an equipped pet gets no pet and no subscription.
  if (!record) return;
  auto* pet =
      Pet_Data::Summon(*record->source, Position(), *record, &Owner()).Require<Ally_Controller>();
  Ally_Controller& hero = *Require<Ally_Controller>();
  pet->SetDestination(Extensions::ToPos2D(Vec2(hero.posFlag) + Random().InCircle(kLeash)));
  hero.onSetDestination.Add(pet, [pet](Vec3 point) {
    // The order's point is moved one unit towards the pet, so the pet stops short of the hero:
    // from x = 0, an order to 5 sends it to 4. A dead pet ignores the order.
    if (pet->IsLive()) pet->SetDestination(MoveTowards(point, pet->Position(), kLeash));
  });
}

Object& Pet_Data::Summon(const Template& source, Vec3 position, const PetDatabase& record,
                         Object* hero) {
  Pet_Data& pet = PoolingManager::Take<Pet_Data>(source, position);
  // Both fields are set before Init, because the pet's numbers come from database and its skills
  // may look for the hero. Writing hero even when it is null also clears the one left from an
  // earlier use.
  pet.database = &record;
  pet.hero = hero;
  pet.Require<ObjectManager>()->Init();
  return pet.Owner();
}

bool Pet_Data::HasSkill(int skill) const { return database->IsSkillUnlocked(skill); }

void Pet_Data::CaculateData() { data = database->GetData(); }

void Pet_Revival::OnCreate() {
  Require<Object_TakeDamage>()->onKnockedDown.Add(this, [this](Object& pet, Component*) {
    PoolingManager::Take<TombstoneRevival>(*tombStoneSource, Position())
        .SetTarget(pet, kRevivalSeconds);
  });
}

void Pet_AutoSkill::Describe(Fields& fields) {
  fields.Required("sound", sound);
  fields.Required("stateSkill", stateSkill);
}

void Pet_AutoSkill::OnCreate() {
  data = Require<Pet_Data>();
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipEvent(*this, stateSkill, [this] {
    AudioManager::PlaySoundStatic(sound);
    OnEventSkill();
  });
}

// A pet's two skills share a track, and the second must not cut off the first before its event.
bool Pet_AutoSkill::CanAttack() const {
  // The life test stops a fallen pet from starting a new clip.
  return Base_Attack::CanAttack() && data->IsLife() && !anim->IsBusy(kActionTrack);
}

bool Pet_AutoSkill::Attack() {
  // Returning true means that the skill has started; its effect is still to come with the event.
  anim->PlayOnce(kActionTrack, stateSkill);
  return true;
}

bool Pet_AutoSkill::HasTarget() const { return Require<Object_Attack>()->TargetCurrent(); }

std::vector<Object*> Pet_AutoSkill::Foes(float range) const {
  // Searched at the moment of the call, so a skill that asks on its event finds those who are near
  // then, not when the clip began.
  return FindTarget::GetTargets(Position(), range, Require<Object_Attack>()->LayerTarget());
}

}  // namespace tg
