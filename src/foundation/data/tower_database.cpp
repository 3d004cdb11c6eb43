/*
 * Reads a kind of tower and answers for its levels, skill prices and texts. What the player has
 * bought or built isn't stored in the record but in `GameDatas` under `towerID`, which is why
 * `SetRank` and `Unlock` can be const. Texts are found by keys from the three helpers below, and
 * `TextKeys` uses the same helpers, so its list follows any change to them.
 */
#include "foundation/data/tower_database.h"

#include "foundation/localisation/language.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/extensions.h"
#include "platform/assets/sprite.h"

namespace tg {
namespace {

constexpr std::string_view kValueColor = "7C1493";

// Plain levels use branch 0; a branch has a single key, at level 4, such as one ending in
// "_level4_branch2".
std::string LevelKey(TowerID id, int level, int branch) {
  return fmt::format("describe_tower_{}_level{}_branch{}", NameOf(id), level, branch);
}

std::string SkillNameKey(TowerID id, int skill) {
  return fmt::format("name_skill_{}_tower_{}", skill, NameOf(id));
}

std::string SkillKey(TowerID id, int skill) {
  return fmt::format("describe_skill_{}_tower_{}", skill, NameOf(id));
}

}  // namespace

void TowerTexture::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("iconBranch1", iconBranch1);
  fields.Required("iconBranch2", iconBranch2);
  fields.Required("iconSkills", iconSkills);
}

void TowerDatabase::Describe(Fields& fields) {
  fields.Required("towerID", towerID);
  fields.Required("towerName", towerName);
  fields.Required("world", world);
  fields.Required("texture", texture);
  fields.Required("source", source);
  fields.Required("preview", preview);
  fields.Required("datas", datas);
  fields.Required("datasBranch1", datasBranch1);
  fields.Required("datasBranch2", datasBranch2);
}

std::vector<std::string> TowerDatabase::TextKeys() const {
  std::vector keys{LevelKey(towerID, kBranchLevel, 1), LevelKey(towerID, kBranchLevel, 2)};
  for (int level = 1; level <= kLevels; ++level) keys.push_back(LevelKey(towerID, level, 0));
  for (int skill = 1; skill <= kTowerRankMax; ++skill) {
    keys.push_back(SkillNameKey(towerID, skill));
    keys.push_back(SkillKey(towerID, skill));
  }
  return keys;
}

std::strong_ordering TowerDatabase::CompareTo(const TowerDatabase& other) const {
  // The price of the first level only decides within one world. Two different towers can compare
  // equal.
  return std::pair(world, BuildPrice()) <=> std::pair(other.world, other.BuildPrice());
}

const TowerData* TowerDatabase::LoadData(int level, int branch, int levelBranch) const {
  // Levels 1 to 3 ignore the branch, and level 4 picks a row by `levelBranch`: (2, 0, 0) gives
  // `datas[1]` and (4, 2, 1) gives `datasBranch2[0]`. The pointer is into this record.
  return SelectRow(datas, datasBranch1, datasBranch2, level, branch, levelBranch);
}

Object& TowerDatabase::GetTowerTemplate() const {
  Object& tower = PoolingManager::GetObject(*source);
  // Done on each fetch, before the caller sees the tower, so the tower always comes with this
  // kind's record.
  tower.Require<ITowerDatabaseUser>()->SetDatabase(*this);
  return tower;
}

int TowerDatabase::Rank() const { return GameDatas::GetRankTower(towerID); }
void TowerDatabase::SetRank(int value) const { GameDatas::SetRankTower(towerID, value); }

TowerDatabase::SkillPrice TowerDatabase::GetPriceUnlockSkill(int skill) const {
  // In order of skill, from 1: the third costs 8 stars of `hell`.
  constexpr std::array<SkillPrice, kTowerRankMax> kPrices{{{3, GameLevel::normal},
                                                           {3, GameLevel::hell},
                                                           {8, GameLevel::hell},
                                                           {5, GameLevel::nightmare}}};
  // The menu's lesson has the player buy the archers' first skill, so that one is free.
  if (skill == 1 && towerID == TowerID::archer) return {};
  // A skill out of range costs 0 stars, the same answer as for the free one, so the price alone
  // doesn't show that a skill exists.
  return skill >= 1 && skill <= kTowerRankMax ? kPrices[skill - 1] : SkillPrice{};
}

bool TowerDatabase::IsUnlocked(int level, int branch) const {
  return GameDatas::IsUnlockedTower(towerID, level, branch);
}

void TowerDatabase::Unlock(int level, int branch) const {
  GameDatas::UnlockTower(towerID, level, branch);
}

// Depends on the current world alone, unlike `IsUnlocked`, which asks about a single level or
// branch.
bool TowerDatabase::Unlocked() const { return GameDatas::WorldCurrent() >= world; }

std::string TowerDatabase::GetDescribe(int level, int branch, int /*levelBranch*/) const {
  // The levels within a branch share one text, so `levelBranch` plays no part.
  return ToLanguage(LevelKey(towerID, level, branch));
}

std::string TowerDatabase::GetNameSkill(int skill) const {
  return ToLanguage(SkillNameKey(towerID, skill));
}

std::string TowerDatabase::GetDescribeSkill(int skill) const {
  std::string text = ToLanguage(SkillKey(towerID, skill));
  // Keeps the index below within the array; such a skill still gets whatever text its key gives.
  if (skill < 1 || skill > kTowerRankMax) return text;
  const std::optional<float> value = GetSkillValues()[skill - 1];
  // A kind that doesn't override `GetSkillValues` has no numbers, so its text is returned
  // unformatted.
  return value ? Format(text, Extensions::ToColor(ToDecimal(*value), kValueColor)) : text;
}

}  // namespace tg
