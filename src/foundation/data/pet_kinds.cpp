/*
 * Supplies each pet's skill values for its description and picks the class for a pet. The values
 * are read through `own`, so the record has to be described first.
 */
#include "foundation/data/pet_kinds.h"

namespace tg {

// The outer index is the skill less 1, and the inner order is the one in which FormatList gets the
// values.
PetDatabase::SkillValues FalconDatabase::GetSkillValues() const {
  return {{{own->timeSkill1, own->percentWeakenSkill1, own->timeWeakenSkill1},
           {own->percentRangeSkill2}}};
}

PetDatabase::SkillValues RexDatabase::GetSkillValues() const {
  return {{{own->timeSkill1, own->timeCloneSkill1},
           {own->timeSkill2, own->percentDamageSkill2, own->timeBuffSkill2}}};
}

PetDatabase::SkillValues SylviaDatabase::GetSkillValues() const {
  return {{{own->timeSkill1, own->percentHealSkill1}, {own->percentHealSkill2}}};
}

PetDatabase::SkillValues TitanDatabase::GetSkillValues() const {
  return {{{own->timeSkill1, own->timeShieldSkill1},
           {own->timeSkill2, own->damageSkill2, own->percentSlowSkill2, own->timeSlowSkill2}}};
}

std::unique_ptr<PetDatabase> NewPetDatabase(PetID id) {
  switch (id) {
    case PetID::rex:
      return std::make_unique<RexDatabase>();
    case PetID::falcon:
      return std::make_unique<FalconDatabase>();
    case PetID::sylvia:
      return std::make_unique<SylviaDatabase>();
    case PetID::titan:
      return std::make_unique<TitanDatabase>();
    // Without a class of its own, a pet gets the base record, which gives no skill values.
    default:
      return std::make_unique<PetDatabase>();
  }
}

}  // namespace tg
