/*
 * Joins a hero's fixed content record with the player's progress. Level, experience, skill levels
 * and unlocking live in `GameDatas` and are read or written there on each call, which is why const
 * methods can change them. The numbers and skill descriptions are built afresh from both, so they
 * follow the saved levels.
 */
#include "foundation/data/hero_database.h"

#include <algorithm>
#include <cstdint>

#include "foundation/data/companion_data.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/sprite.h"
#include "platform/scene/template.h"

namespace tg {
namespace {

std::string SkillNameKey(HeroID id, int skill) {
  return fmt::format("name_skill_{}_hero_{}", skill, NameOf(id));
}

std::string SkillKey(HeroID id, int skill) {
  return fmt::format("description_skill_{}_hero_{}", skill, NameOf(id));
}

}  // namespace

void HeroDatabase::Skin::Describe(Fields& fields) {
  fields.Required("avatar", avatar);
  fields.Required("source", source);
  fields.Required("previewSource", previewSource);
}

void HeroDatabase::Texture::Describe(Fields& fields) { fields.Required("skills", skills); }

void HeroDatabase::Describe(Fields& fields) {
  fields.Required("heroID", heroID);
  fields.Required("heroName", heroName);
  fields.Required("skins", skins);
  fields.Required("texture", texture);
  fields.Required("levelRequireUnlockedSkills", levelRequireUnlockedSkills);
  fields.Optional("unlockAtStart", unlockAtStart);
  fields.Optional("priceUnlock", priceUnlock);
  DescribeData(fields);
  // `SkinCurrent` takes the first skin without looking whether there is one.
  fields.Check(!skins.empty(), "a hero needs a skin");
}

void HeroDatabase::DescribeData(Fields& fields) { fields.Required("data", data); }

// The keys come from the same helpers as the lookups in `GetNameSkill` and `GetDescriptionSkill`,
// so the two can't drift apart.
std::vector<std::string> HeroDatabase::TextKeys() const {
  std::vector<std::string> keys;
  for (int skill = 1; skill <= kSkills; ++skill) {
    keys.push_back(SkillNameKey(heroID, skill));
    keys.push_back(SkillKey(heroID, skill));
  }
  return keys;
}

// The cheapest comes first, and heroes of equal price follow the order of `HeroID`.
std::strong_ordering HeroDatabase::CompareTo(const HeroDatabase& other) const {
  return std::pair(priceUnlock, heroID) <=> std::pair(other.priceUnlock, other.heroID);
}

int HeroDatabase::Level() const { return GameDatas::GetLevelHero(heroID); }
void HeroDatabase::SetLevel(int value) const { GameDatas::SetLevelHero(heroID, value); }

HeroDatabase::Experience HeroDatabase::Exp() const {
  // No step leads on from the last level, so the step that led to it fills both numbers.
  // `PriceUpgrade` is then 0.
  if (IsMaxLevel()) return {GetExpMax(LevelMax() - 1), GetExpMax(LevelMax() - 1)};
  const int needed = GetExpMax(Level());
  // Saved experience beyond the need is cut to it: at level 1, which needs 1000, a saved 1200
  // counts as 1000.
  return {std::min(GameDatas::GetExpHero(heroID), needed), needed};
}

// One gain can carry a hero over several levels. At level 1 with 900, a gain of 1500 makes 2400;
// the first step takes 1000, and the 1400 left is short of the 1500 for the next, so the hero
// stays at level 2 with 1400.
void HeroDatabase::AddExp(int gain) const {
  if (IsMaxLevel()) return;
  int level = Level();
  // In 64 bits, as a large gain could overflow an int before the loop has spent it.
  std::int64_t exp = std::int64_t{Exp().current} + gain;
  while (level < LevelMax() && exp >= GetExpMax(level)) exp -= GetExpMax(level++);
  // This fits an int again, since `Exp` caps the start at one step's need and a larger total has
  // paid for at least one step. What is left on reaching the last level is saved too, though `Exp`
  // then shows a full bar.
  GameDatas::SetExpHero(heroID, static_cast<int>(exp));
  SetLevel(level);
}

void HeroDatabase::ResetExp() const { GameDatas::SetExpHero(heroID, 0); }

int HeroDatabase::PriceUpgrade() const {
  const auto [current, needed] = Exp();
  return needed - current;
}

// Each hero level earns a point and each skill level costs one: level 5 with skills at 1, 1, 0 and
// 2 leaves 1.
int HeroDatabase::HeroPoint() const {
  int points = Level();
  for (int skill = 1; skill <= kSkills; ++skill) points -= GetLevelSkill(skill);
  return points;
}

int HeroDatabase::GetLevelSkill(int skill) const {
  return GameDatas::GetLevelSkillHero(heroID, skill);
}

void HeroDatabase::SetLevelSkill(int skill, int level) const {
  GameDatas::SetLevelSkillHero(heroID, skill, level);
}

bool HeroDatabase::Unlocked() const { return unlockAtStart || GameDatas::IsUnlockedHero(heroID); }
void HeroDatabase::Unlock() const { GameDatas::UnlockHero(heroID); }
bool HeroDatabase::Used() const { return std::ranges::count(GameDatas::HeroesUsed(), heroID) > 0; }

// The link is kept on the pet's side, so the pets are searched and the first that names this hero
// is taken.
const PetDatabase* HeroDatabase::PetEquipped() const {
  for (const PetDatabase* pet : ResourcesData::Instance().PetDatabases()) {
    if (pet->HeroEquipped() == heroID) return pet;
  }
  return nullptr;
}

std::unique_ptr<HeroData> HeroDatabase::GetData() const {
  // The record is shared, so the scaling works on a copy. `Clone` is virtual and keeps the hero's
  // own class, which the cast in `HeroDatabaseOf::GetData` relies on.
  std::unique_ptr<HeroData> scaled = data->Clone();
  ScaleToLevel(*scaled, Level());
  return scaled;
}

std::string HeroDatabase::GetNameSkill(int skill) const {
  return ToLanguage(SkillNameKey(heroID, skill));
}

std::string HeroDatabase::GetDescriptionSkill(int skill) const {
  std::string text = ReplaceAll(ToLanguage(SkillKey(heroID, skill)), "HERO_NAME", heroName);
  // Only skills 1 to 4 have a list of values; for another number the text goes back with just the
  // name filled in.
  if (skill < 1 || skill > kSkills) return text;
  return FormatList(text, GetSkillValues(*GetData())[skill - 1]);
}

}  // namespace tg
