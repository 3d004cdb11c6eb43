#pragma once

#include <array>
#include <compare>
#include <memory>

#include "foundation/data/hero_id.h"
#include "foundation/data/pet_data.h"
#include "foundation/data/pet_id.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/record.h"

namespace tg {

/// A pet: its pictures and numbers, its level, and the hero that it goes with. Skills are numbered
/// from 1. pet_kinds.h has the subclass of each pet.
struct PetDatabase : Record {
  static constexpr int kSkills = 2;

  struct Texture {
    void Describe(Fields& fields);

    const Sprite* icon = nullptr;
    std::array<const Sprite*, kSkills> skills{};
  };

  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;
  std::strong_ordering CompareTo(const PetDatabase& other) const { return petID <=> other.petID; }

  int Level() const;
  void SetLevel(int value) const;
  static int LevelMax() { return kPetLevelMax; }
  bool IsMaxLevel() const { return Level() >= LevelMax(); }
  /// The gems for the next level.
  int PriceUpgrade() const;
  bool IsSkillUnlocked(int skill) const { return Level() >= levelRequireForSkills.at(skill - 1); }

  HeroID HeroEquipped() const;
  void SetHeroEquipped(HeroID hero) const;
  bool Equipped() const { return HeroEquipped() != HeroID::none; }
  bool Unlocked() const;
  void Unlock() const;

  /// A copy of its numbers at the saved level.
  std::unique_ptr<PetData> GetData() const;

  /// While the skill is locked, followed by the level that it needs.
  std::string GetSkillName(int skill) const;
  std::string GetSkillDescription(int skill) const;

  PetID petID = PetID::none;
  std::string petName, description;
  Texture texture;
  const Template* source = nullptr;
  const Template* preview = nullptr;
  std::shared_ptr<const PetData> data;  ///< At level 1.
  int price = 0;                        ///< In crystals.
  std::array<int, kSkills> levelRequireForSkills{};

 protected:
  using SkillValues = std::array<std::vector<float>, kSkills>;

  virtual void DescribeData(Fields& fields);
  /// What fills the placeholders of each skill's description.
  virtual SkillValues GetSkillValues() const { return {}; }
};

}  // namespace tg
