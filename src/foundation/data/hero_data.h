#pragma once

#include <array>
#include <memory>

#include "foundation/data/object_data.h"
#include "foundation/data/progress_limits.h"

namespace tg {

/// The numbers of a hero.
struct HeroData : CharacterData {
  void Describe(Fields& fields) override;
  virtual std::unique_ptr<HeroData> Clone() const { return std::make_unique<HeroData>(*this); }

  float damageSkill = 0, rangeSkill = 0;  ///< Of the skill that the player aims.
  float timeLoadSkill = 0;                ///< Seconds to reload one charge of it.
  float timeRevival = 0;
  int maxSkill = 0;  ///< The most charges that can be stored.
};

/// The numbers of a hero with three intrinsic skills, whose strength goes by their levels.
struct HeroIntrinsicData : HeroData {
  using ByLevel = std::array<float, kHeroSkillLevelMax + 1>;

  void Describe(Fields& fields) override;
  std::unique_ptr<HeroData> Clone() const override = 0;

  ByLevel percentIntrinsic1s{}, percentIntrinsic2s{}, percentIntrinsic3s{};
  /// At the saved levels. `HeroDatabase::GetData` fills them in.
  float percentIntrinsic1 = 0, percentIntrinsic2 = 0, percentIntrinsic3 = 0;
};

struct HeroDazudeData : HeroIntrinsicData {
  void Describe(Fields& fields) override;
  std::unique_ptr<HeroData> Clone() const override {
    return std::make_unique<HeroDazudeData>(*this);
  }

  float timeSkill = 0, timeIntrinsic2 = 0;
};

struct HeroGrimstoneData : HeroIntrinsicData {
  void Describe(Fields& fields) override;
  std::unique_ptr<HeroData> Clone() const override {
    return std::make_unique<HeroGrimstoneData>(*this);
  }

  float timeSkill = 0, timeIntrinsic1 = 0;
};

struct HeroSeleneData : HeroIntrinsicData {
  void Describe(Fields& fields) override;
  std::unique_ptr<HeroData> Clone() const override {
    return std::make_unique<HeroSeleneData>(*this);
  }

  float timeSkill = 0, timeIntrinsic3 = 0;
};

struct HeroSwordsmanData : HeroIntrinsicData {
  void Describe(Fields& fields) override;
  std::unique_ptr<HeroData> Clone() const override {
    return std::make_unique<HeroSwordsmanData>(*this);
  }

  float timeIntrinsic2 = 0;
};

}  // namespace tg
