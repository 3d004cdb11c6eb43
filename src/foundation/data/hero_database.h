#pragma once

#include <array>
#include <compare>
#include <memory>

#include "foundation/data/hero_data.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/record.h"

namespace tg {

struct PetDatabase;

/// A hero: its pictures and numbers, and how far the player has brought it. Skills are numbered
/// from 1: three intrinsic ones, then the one that the player aims. hero_kinds.h has the subclass
/// of each hero.
struct HeroDatabase : Record {
  static constexpr int kSkills = 4;

  struct Skin {
    void Describe(Fields& fields);

    const Sprite* avatar = nullptr;
    const Template* source = nullptr;
    const Template* previewSource = nullptr;
  };

  struct Texture {
    void Describe(Fields& fields);
    const Sprite* MainSkill() const { return skills.back(); }

    std::array<const Sprite*, kSkills> skills{};
  };

  struct Experience {
    int current = 0, needed = 0;

    bool operator==(const Experience&) const = default;
  };

  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;
  std::strong_ordering CompareTo(const HeroDatabase& other) const;

  int Level() const;
  void SetLevel(int value) const;
  static int LevelMax() { return kHeroLevelMax; }
  bool IsMaxLevel() const { return Level() >= LevelMax(); }

  /// The experience that leads from `level` to the next.
  static int GetExpMax(int level) { return 100 * level * level + 200 * level + 700; }
  /// At the last level, a full bar.
  Experience Exp() const;
  void AddExp(int gain) const;
  void ResetExp() const;
  /// The gems for the next level: one for each point of experience that is missing.
  int PriceUpgrade() const;

  /// The skill points that are left to spend.
  int HeroPoint() const;
  int GetLevelSkill(int skill) const;
  void SetLevelSkill(int skill, int level) const;
  bool IsMaxLevelSkill(int skill) const { return GetLevelSkill(skill) >= kHeroSkillLevelMax; }
  bool IsUnlockedSkill(int skill) const {
    return Level() >= levelRequireUnlockedSkills.at(skill - 1);
  }

  bool Unlocked() const;
  void Unlock() const;
  /// Whether it is in the team.
  bool Used() const;
  /// Null when no pet goes with it.
  const PetDatabase* PetEquipped() const;
  const Skin& SkinCurrent() const { return skins[SkinIndexCurrent()]; }
  static int SkinIndexCurrent() { return 0; }

  /// A copy of its numbers, at the saved level and skill levels.
  virtual std::unique_ptr<HeroData> GetData() const;

  std::string GetNameSkill(int skill) const;
  std::string GetDescriptionSkill(int skill) const;

  HeroID heroID = HeroID::none;
  std::string heroName;
  std::vector<Skin> skins;
  Texture texture;
  bool unlockAtStart = false;
  std::array<int, kSkills> levelRequireUnlockedSkills{};
  std::shared_ptr<const HeroData> data;  ///< At level 1.
  int priceUnlock = 0;                   ///< In crystals.

 protected:
  using SkillValues = std::array<std::vector<std::string>, kSkills>;

  virtual void DescribeData(Fields& fields);
  /// What fills the placeholders of each skill's description.
  virtual SkillValues GetSkillValues(const HeroData&) const { return {}; }
};

}  // namespace tg
