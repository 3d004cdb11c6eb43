/*
 * Builds the text keys of the save by joining a fixed prefix with enum names, numbers and given
 * names. These parts are the stored format, so renaming an enum value or changing a prefix cuts
 * off the entries already saved under it.
 */
#include "foundation/save/save_prefs_key.h"

#include <fmt/format.h>

#include "platform/base/enum_names.h"

namespace tg {

namespace SavePrefsKey {
namespace {

/// The first world's keys date from when there was no other.
std::string WorldSuffix(int world) { return world == 1 ? "" : fmt::format("World{}", world); }

}  // namespace

// World 1 gives "StageCurrent" and world 2 gives "StageCurrentWorld2".
std::string GetKeyStageCurrent(int world) { return "StageCurrent" + WorldSuffix(world); }

std::string GetKeyStarOfStage(int world, int stage, GameLevel gameLevel) {
  return fmt::format("StarOfStage{}Level{}{}", stage, NameOf(gameLevel), WorldSuffix(world));
}

// Differs from the current key only in its prefix, and must keep it for the start-up recovery to
// find old stars.
std::string GetKeyStarOfStageOld(int world, int stage, GameLevel gameLevel) {
  return fmt::format("StageOfStage{}Level{}{}", stage, NameOf(gameLevel), WorldSuffix(world));
}

std::string GetKeyStarsUsed(int world, GameLevel gameLevel) {
  return "StarsUsed" + NameOf(gameLevel) + WorldSuffix(world);
}

std::string GetKeyUnlockedEnemy(EnemyID id) { return "UnlockedEnemy" + NameOf(id); }
std::string GetKeyQuantityItem(ItemID id) { return "QuantityItem" + NameOf(id); }
std::string GetKeyRankTower(TowerID id) { return "RankTower" + NameOf(id); }

// The words between the numbers keep entries apart: without them, level 1 with branch 12 and level
// 11 with branch 2 would both end in 112.
std::string GetKeyUnlockedTower(TowerID id, int level, int branch) {
  return fmt::format("UnlockedTower{}Level{}Branch{}", NameOf(id), level, branch);
}

std::string GetKeyLevelHero(HeroID id) { return "LevelHero" + NameOf(id); }
std::string GetKeyExpHero(HeroID id) { return "ExpHero" + NameOf(id); }
std::string GetKeyUnlockedHero(HeroID id) { return "UnlockedHero" + NameOf(id); }

std::string GetKeyLevelSkillHero(HeroID id, int skill) {
  return fmt::format("LevelHero{}Skill{}", NameOf(id), skill);
}

std::string GetKeyLevelPet(PetID id) { return "LevelPet" + NameOf(id); }
std::string GetKeyUnlockedPet(PetID id) { return "UnlockedPet" + NameOf(id); }
std::string GetKeyHeroEquippedPet(PetID id) { return "HeroEquippedPet" + NameOf(id); }

// The world's number is always written here, so world 1 gives "World1" and not an empty suffix.
std::string GetKeyCollectedWorldReward(int world, std::string_view name) {
  return fmt::format("CollectedWolrdRewardWorld{}Name{}", world, name);
}

// The prefixes of this key and the two below keep three separate entries for the same quest.
std::string GetKeyClaimedQuest(QuestType type, std::string_view name) {
  return fmt::format("ClaimedQuest{}{}", NameOf(type), name);
}

std::string GetKeyClaimedQuestByAds(QuestType type, std::string_view name) {
  return fmt::format("ClaimedQuestByAds{}{}", NameOf(type), name);
}

std::string GetKeyTimeQuest(QuestType type, std::string_view name) {
  return fmt::format("TimeQuest{}{}", NameOf(type), name);
}

}  // namespace SavePrefsKey

}  // namespace tg
