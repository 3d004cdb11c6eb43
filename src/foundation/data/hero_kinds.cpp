/*
 * Makes the numbers of some heroes grow with their skill levels, and supplies the values for their
 * skill descriptions. `HeroDatabaseOf` does the shared work: it reads the numbers as the hero's
 * own class and puts the skill levels on top of the scaling by hero level. The subclasses only lay
 * out the values. `NewHeroDatabase` has to pick the class before the record is read, because the
 * class decides how its data is read.
 */
#include "foundation/data/hero_kinds.h"

#include "foundation/data/companion_data.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr double kSkillDamagePerLevel = 0.1;

std::string Yellow(float value) { return Extensions::ToColor(ToDecimal(value), kSkillValueColor); }
std::string White(float value) { return Extensions::ToColor(ToDecimal(value), kWhite); }

}  // namespace

template <std::derived_from<HeroIntrinsicData> Data>
std::unique_ptr<HeroData> HeroDatabaseOf<Data>::GetData() const {
  std::unique_ptr<HeroData> scaled = HeroDatabase::GetData();
  // The cast holds because `DescribeData` lets in only a `Data` or a subclass of it, and `Clone`
  // keeps the class.
  auto& own = static_cast<Data&>(*scaled);
  // The level is the index, so level 0 takes the first entry, and a saved level has to lie between
  // 0 and `kHeroSkillLevelMax`.
  own.percentIntrinsic1 = own.percentIntrinsic1s[GetLevelSkill(1)];
  own.percentIntrinsic2 = own.percentIntrinsic2s[GetLevelSkill(2)];
  own.percentIntrinsic3 = own.percentIntrinsic3s[GetLevelSkill(3)];
  // Skill 4 has no table and adds a tenth for each level to the damage already scaled: 50 at skill
  // level 3 becomes 50 * 1.3 = 65.
  own.damageSkill *= 1 + kSkillDamagePerLevel * GetLevelSkill(4);
  return scaled;
}

template <std::derived_from<HeroIntrinsicData> Data>
void HeroDatabaseOf<Data>::DescribeData(Fields& fields) {
  // The pointer's type makes `Data` the class that is read when the content names none. This
  // replaces the base's reading, which would make a plain `HeroData`.
  std::shared_ptr<const Data> own;
  fields.Required("data", own);
  data = own;
}

// The template's bodies are in this source file, so a new `Data` needs its own line here, or code
// elsewhere that uses it won't link.
template struct HeroDatabaseOf<HeroDazudeData>;
template struct HeroDatabaseOf<HeroGrimstoneData>;
template struct HeroDatabaseOf<HeroSeleneData>;
template struct HeroDatabaseOf<HeroSwordsmanData>;

// Returns one list for each skill, in the order of their numbers. The values fill the
// description's placeholders, so a change of order here has to go with the text.
HeroDatabase::SkillValues HeroDazudeDatabase::GetSkillValues(const HeroData& scaled) const {
  const auto& own = scaled.As<HeroDazudeData>();
  return {{{Yellow(own.percentIntrinsic1)},
           {White(own.percentIntrinsic2), Yellow(own.timeIntrinsic2)},
           {Yellow(own.percentIntrinsic3)},
           {Yellow(own.damageSkill), ToDecimal(own.timeSkill)}}};
}

HeroDatabase::SkillValues HeroGrimstoneDatabase::GetSkillValues(const HeroData& scaled) const {
  const auto& own = scaled.As<HeroGrimstoneData>();
  return {{{Yellow(own.percentIntrinsic1), White(own.timeIntrinsic1)},
           {Yellow(own.percentIntrinsic2)},
           {Yellow(own.percentIntrinsic3)},
           {Yellow(own.damageSkill), White(own.timeSkill)}}};
}

// The third skill gives its time before its percentage, the reverse of the pairs of the other
// heroes.
HeroDatabase::SkillValues HeroSeleneDatabase::GetSkillValues(const HeroData& scaled) const {
  const auto& own = scaled.As<HeroSeleneData>();
  return {{{Yellow(own.percentIntrinsic1)},
           {Yellow(own.percentIntrinsic2)},
           {White(own.timeIntrinsic3), Yellow(own.percentIntrinsic3)},
           {Yellow(own.damageSkill), ToDecimal(own.timeSkill)}}};
}

// The aimed skill shows only its damage, as this hero's data has no duration for it.
HeroDatabase::SkillValues HeroSwordsmanDatabase::GetSkillValues(const HeroData& scaled) const {
  const auto& own = scaled.As<HeroSwordsmanData>();
  return {{{Yellow(own.percentIntrinsic1)},
           {White(own.percentIntrinsic2), Yellow(own.timeIntrinsic2)},
           {Yellow(own.percentIntrinsic3)},
           {Yellow(own.damageSkill)}}};
}

std::unique_ptr<HeroDatabase> NewHeroDatabase(HeroID id) {
  switch (id) {
    case HeroID::swordsman:
      return std::make_unique<HeroSwordsmanDatabase>();
    case HeroID::dazude:
      return std::make_unique<HeroDazudeDatabase>();
    case HeroID::selene:
      return std::make_unique<HeroSeleneDatabase>();
    case HeroID::grimstone:
      return std::make_unique<HeroGrimstoneDatabase>();
    // `none` and hero5 to hero8 get the plain record: skill levels don't change their numbers, and
    // their descriptions get no values.
    default:
      return std::make_unique<HeroDatabase>();
  }
}

}  // namespace tg
