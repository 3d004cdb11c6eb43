/*
 * Reads the stat records of heroes. Each class lets its base read first, so a hero's own record
 * holds the character, hero and intrinsic fields as well as its timings. The single percentages
 * for the current skill levels are not read here, as they are worked out from the tables when the
 * numbers are asked for.
 */
#include "foundation/data/hero_data.h"

#include "platform/assets/fields.h"

namespace tg {

void HeroData::Describe(Fields& fields) {
  CharacterData::Describe(fields);
  fields.Required("damageSkill", damageSkill);
  fields.Required("rangeSkill", rangeSkill);
  fields.Required("timeLoadSkill", timeLoadSkill);
  fields.Required("timeRevival", timeRevival);
  fields.Required("maxSkill", maxSkill);
}

void HeroIntrinsicData::Describe(Fields& fields) {
  HeroData::Describe(fields);
  // Each table has an entry for every skill level from 0 to `kHeroSkillLevelMax`, so a level is
  // its own index.
  fields.Required("percentIntrinsic1s", percentIntrinsic1s);
  fields.Required("percentIntrinsic2s", percentIntrinsic2s);
  fields.Required("percentIntrinsic3s", percentIntrinsic3s);
}

void HeroDazudeData::Describe(Fields& fields) {
  HeroIntrinsicData::Describe(fields);
  fields.Required("timeSkill", timeSkill);
  fields.Required("timeIntrinsic2", timeIntrinsic2);
}

void HeroGrimstoneData::Describe(Fields& fields) {
  HeroIntrinsicData::Describe(fields);
  fields.Required("timeSkill", timeSkill);
  fields.Required("timeIntrinsic1", timeIntrinsic1);
}

void HeroSeleneData::Describe(Fields& fields) {
  HeroIntrinsicData::Describe(fields);
  fields.Required("timeSkill", timeSkill);
  fields.Required("timeIntrinsic3", timeIntrinsic3);
}

// Unlike the other three heroes, this one has no `timeSkill`.
void HeroSwordsmanData::Describe(Fields& fields) {
  HeroIntrinsicData::Describe(fields);
  fields.Required("timeIntrinsic2", timeIntrinsic2);
}

}  // namespace tg
