/*
 * Gives the falcon a homing attack, a weakening skill and a range bonus for its hero. The bonus is
 * an entry in the hero's own percentRangeExtents, put there when the pet is initialised and taken
 * out when it is destroyed.
 */
#include "combatants/pets/falcon.h"

#include "battle/combat/status_effects.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr size_t kMostWeakened = 3;

}  // namespace

void Falcon_Attack::Describe(Fields& fields) {
  Ally_Attack::Describe(fields);
  fields.Required("soulSouce", soulSouce);
  fields.Required("posAttack", posAttack);
}

void Falcon_Attack::OnEventAttack() {
  PoolingManager::Take<Soul>(*soulSouce, posAttack->Position()).Fire(*target, MakeDamager());
}

void Falcon_Skill1::OnEventSkill() {
  const auto& stats = data->StatsAs<FalconData>();
  std::vector<Object*> foes = Foes(data->Range());
  // The minimum keeps a short list short: five foes become three, but two stay two. A plain resize
  // to three would add null pointers, which the loop would dereference.
  foes.resize(std::min(foes.size(), kMostWeakened));
  for (const Object* foe : foes) {
    Affect(*foe, &IWeaken::Weaken, stats.percentWeakenSkill1, stats.timeWeakenSkill1);
  }
}

void Falcon_Skill2::OnObjectInited() {
  if (Require<Pet_Data>()->HasSkill(2)) HeroExtents().push_back(PercentRangeExtent());
}

void Falcon_Skill2::OnObjectDestroyed() {
  // The entry is found by its value, so the percentage must equal the one that was added. Only one
  // is removed, which leaves equal bonuses from elsewhere in place.
  Extensions::RemoveOne(HeroExtents(), PercentRangeExtent());
}

std::vector<float>& Falcon_Skill2::HeroExtents() const {
  return Require<Pet_Data>()->hero->Require<Object_Data>()->percentRangeExtents;
}

}  // namespace tg
