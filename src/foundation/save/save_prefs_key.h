/*
 * Names the entries of the save: constants for values that exist once, and functions for those
 * kept per world, stage, hero, tower and the like. The functions only build text; the caller
 * passes the result to the save layer. Reading a value back takes the same arguments as writing
 * it, since they select the entry.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/enemy_id.h"
#include "foundation/data/game_level.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/item_id.h"
#include "foundation/data/pet_id.h"
#include "foundation/data/quest_type.h"
#include "foundation/data/tower_id.h"

namespace tg {

/// The keys of the player's progress. They are the stored format, misspellings included.
namespace SavePrefsKey {

// As inline arrays these are one object each across all the files that include them, and they
// convert to `std::string_view` without an allocation.
inline constexpr char KeyCountKillMapObject[] = "CountKillMapObject";
inline constexpr char KeyCrystal[] = "Crystal";
inline constexpr char KeyGem[] = "Gem";
inline constexpr char KeyHeroesUsed[] = "HeroesUsed";
inline constexpr char KeyDayTargetDailyGift[] = "DayTargetDailyGift";
inline constexpr char KeyTimeTargetDailyGift[] = "TimeTargetDailyGift";
inline constexpr char KeyTimeTargetTimeReward[] = "TimeTargetTimeReward";
inline constexpr char KeyPlayerName[] = "PlayerName";
inline constexpr char KeyWorldCurrent[] = "WorldCurrent";
inline constexpr char KeyCountVideoGemShop[] = "CountVideoGemShop";
inline constexpr char KeyTimeResetVideoGemShop[] = "TimeResetVideoGemShop";
inline constexpr char KeyEquipment[] = "Equipment";

std::string GetKeyStageCurrent(int world);
std::string GetKeyStarOfStage(int world, int stage, GameLevel gameLevel);
/// Where older versions kept the stars.
std::string GetKeyStarOfStageOld(int world, int stage, GameLevel gameLevel);
// One entry for a world and level together, with no stage in the key.
std::string GetKeyStarsUsed(int world, GameLevel gameLevel);
std::string GetKeyUnlockedEnemy(EnemyID id);
std::string GetKeyQuantityItem(ItemID id);
std::string GetKeyRankTower(TowerID id);
// Each pair of level and branch has its own entry, so unlocking one leaves the others as they
// were.
std::string GetKeyUnlockedTower(TowerID id, int level, int branch);
std::string GetKeyLevelHero(HeroID id);
std::string GetKeyExpHero(HeroID id);
std::string GetKeyUnlockedHero(HeroID id);
std::string GetKeyLevelSkillHero(HeroID id, int skill);
std::string GetKeyLevelPet(PetID id);
std::string GetKeyUnlockedPet(PetID id);
std::string GetKeyHeroEquippedPet(PetID id);
// `name` goes into the key unchanged, so a renamed reward starts with no entry.
std::string GetKeyCollectedWorldReward(int world, std::string_view name);
std::string GetKeyClaimedQuest(QuestType type, std::string_view name);
std::string GetKeyClaimedQuestByAds(QuestType type, std::string_view name);
std::string GetKeyTimeQuest(QuestType type, std::string_view name);

}  // namespace SavePrefsKey

}  // namespace tg
