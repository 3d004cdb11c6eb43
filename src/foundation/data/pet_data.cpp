/*
 * Reads the skill numbers of four pets out of their records. Each Describe first runs
 * PetData::Describe, so that the numbers which pets share are taken up too, and then adds its own
 * under keys that are spelled like the members. The keys belong to the content files, so a renamed
 * member needs its key left as it is.
 */
#include "foundation/data/pet_data.h"

#include "platform/assets/fields.h"

namespace tg {

void FalconData::Describe(Fields& fields) {
  PetData::Describe(fields);
  fields.Required("timeSkill1", timeSkill1);
  fields.Required("percentWeakenSkill1", percentWeakenSkill1);
  fields.Required("timeWeakenSkill1", timeWeakenSkill1);
  fields.Required("percentRangeSkill2", percentRangeSkill2);
}

void RexData::Describe(Fields& fields) {
  PetData::Describe(fields);
  fields.Required("timeSkill1", timeSkill1);
  fields.Required("timeCloneSkill1", timeCloneSkill1);
  fields.Required("timeSkill2", timeSkill2);
  fields.Required("percentDamageSkill2", percentDamageSkill2);
  fields.Required("timeBuffSkill2", timeBuffSkill2);
}

// Skill 2 brings a single number and no time of its own.
void SylviaData::Describe(Fields& fields) {
  PetData::Describe(fields);
  fields.Required("timeSkill1", timeSkill1);
  fields.Required("percentHealSkill1", percentHealSkill1);
  fields.Required("percentHealSkill2", percentHealSkill2);
}

void TitanData::Describe(Fields& fields) {
  PetData::Describe(fields);
  fields.Required("timeSkill1", timeSkill1);
  fields.Required("timeShieldSkill1", timeShieldSkill1);
  fields.Required("timeSkill2", timeSkill2);
  fields.Required("damageSkill2", damageSkill2);
  fields.Required("percentSlowSkill2", percentSlowSkill2);
  fields.Required("timeSlowSkill2", timeSlowSkill2);
}

}  // namespace tg
