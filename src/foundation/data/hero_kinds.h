#pragma once

#include <memory>

#include "foundation/data/hero_database.h"

namespace tg {

/// A hero whose numbers are a `Data`, and grow with the levels of its skills.
template <std::derived_from<HeroIntrinsicData> Data>
struct HeroDatabaseOf : HeroDatabase {
  std::unique_ptr<HeroData> GetData() const override;

 protected:
  void DescribeData(Fields& fields) override;
};

struct HeroDazudeDatabase : HeroDatabaseOf<HeroDazudeData> {
 protected:
  SkillValues GetSkillValues(const HeroData& scaled) const override;
};

struct HeroGrimstoneDatabase : HeroDatabaseOf<HeroGrimstoneData> {
 protected:
  SkillValues GetSkillValues(const HeroData& scaled) const override;
};

struct HeroSeleneDatabase : HeroDatabaseOf<HeroSeleneData> {
 protected:
  SkillValues GetSkillValues(const HeroData& scaled) const override;
};

struct HeroSwordsmanDatabase : HeroDatabaseOf<HeroSwordsmanData> {
 protected:
  SkillValues GetSkillValues(const HeroData& scaled) const override;
};

/// A blank record of the hero's own class.
std::unique_ptr<HeroDatabase> NewHeroDatabase(HeroID id);

}  // namespace tg
