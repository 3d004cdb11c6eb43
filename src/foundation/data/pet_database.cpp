/*
 * Joins what content says of a pet with what the save says of the player's progress. Describe
 * fills the record; level, unlocking and the hero are read from and written to GameDatas under
 * petID at each call, so the record keeps no copy of them. GetData and the skill texts build on
 * both: they take the fixed numbers and names and apply the saved level.
 */
#include "foundation/data/pet_database.h"

#include "foundation/data/companion_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/extensions.h"
#include "platform/assets/sprite.h"
#include "platform/scene/template.h"

namespace tg {
namespace {

constexpr char kLockedKey[] = "notice_unlocked_at_level";

std::string SkillNameKey(PetID id, int skill) {
  return fmt::format("name_skill_{}_pet_{}", skill, NameOf(id));
}

std::string SkillKey(PetID id, int skill) {
  return fmt::format("description_skill_{}_pet_{}", skill, NameOf(id));
}

}  // namespace

void PetDatabase::Texture::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("skills", skills);
}

void PetDatabase::Describe(Fields& fields) {
  fields.Required("petID", petID);
  fields.Required("petName", petName);
  fields.Required("texture", texture);
  fields.Required("source", source);
  fields.Required("preview", preview);
  fields.Required("price", price);
  fields.Required("levelRequireForSkills", levelRequireForSkills);
  fields.Optional("description", description);
  DescribeData(fields);
}

void PetDatabase::DescribeData(Fields& fields) { fields.Required("data", data); }

std::vector<std::string> PetDatabase::TextKeys() const {
  std::vector<std::string> keys{kLockedKey};
  for (int skill = 1; skill <= kSkills; ++skill) {
    keys.push_back(SkillNameKey(petID, skill));
    keys.push_back(SkillKey(petID, skill));
  }
  return keys;
}

int PetDatabase::Level() const { return GameDatas::GetLevelPet(petID); }
void PetDatabase::SetLevel(int value) const { GameDatas::SetLevelPet(petID, value); }

// Grows with the square of the level: 50 + 100 + 350 = 500 at level 1, and 200 + 200 + 350 = 750
// at level 2.
int PetDatabase::PriceUpgrade() const {
  const int level = Level();
  return 50 * level * level + 100 * level + 350;
}

HeroID PetDatabase::HeroEquipped() const { return GameDatas::GetHeroEquipped(petID); }
void PetDatabase::SetHeroEquipped(HeroID hero) const { GameDatas::SetHeroEquipped(petID, hero); }
bool PetDatabase::Unlocked() const { return GameDatas::IsUnlockedPet(petID); }
void PetDatabase::Unlock() const { GameDatas::UnlockPet(petID); }

// Scales a clone, since `data` is shared and const; scaling in place would also pile up from call
// to call.
std::unique_ptr<PetData> PetDatabase::GetData() const {
  std::unique_ptr<PetData> scaled = data->Clone();
  ScaleToLevel(*scaled, Level());
  return scaled;
}

std::string PetDatabase::GetSkillName(int skill) const {
  std::string text = ToLanguage(SkillNameKey(petID, skill));
  if (IsSkillUnlocked(skill)) return text;
  // IsSkillUnlocked has already thrown for a number outside 1 to 2, through at(), so this plain
  // index stays in range.
  const std::string notice = Format(ToLanguage(kLockedKey), levelRequireForSkills[skill - 1]);
  return text + Extensions::ToColor(fmt::format(" ({})", notice), kRed);
}

std::string PetDatabase::GetSkillDescription(int skill) const {
  std::string text = ReplaceAll(ToLanguage(SkillKey(petID, skill)), "PET_NAME", petName);
  // Other numbers return before the index below, with the placeholders still in the text.
  if (skill < 1 || skill > kSkills) return text;
  const SkillValues values = GetSkillValues();
  std::vector<std::string> shown;
  for (const float value : values[skill - 1]) {
    shown.push_back(Extensions::ToColor(ToDecimal(value), kSkillValueColor));
  }
  return FormatList(text, shown);
}

}  // namespace tg
