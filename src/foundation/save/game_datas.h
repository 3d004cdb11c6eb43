#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/enemy_id.h"
#include "foundation/data/equipment.h"
#include "foundation/data/game_level.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/item_id.h"
#include "foundation/data/pet_id.h"
#include "foundation/data/quest_type.h"
#include "foundation/data/tower_id.h"
#include "foundation/time/date_time.h"

namespace tg {

/// The player's saved progress. Nothing is cached: every call goes to the save, and a setter of
/// something that a screen shows then posts its event. A saved value that the game can't serve
/// reads as the nearest one that it can.
class GameDatas {
 public:
  static constexpr std::string_view kUnknownName = "<Unknown>";

  /// A world without maps reads as the first.
  static int WorldCurrent();
  static void SetWorldCurrent(int world);

  // Where there is a form without a world, it is for the current one.

  /// The highest stage reached: one beyond the last once that is won. World 0 counts as finished.
  static int GetStageCurrent(int world);
  static void SetStageCurrent(int world, int stage);
  static int StageCurrent() { return GetStageCurrent(WorldCurrent()); }
  static void SetStageCurrent(int stage) { SetStageCurrent(WorldCurrent(), stage); }

  static int GetStarOfStage(int world, int stage, GameLevel gameLevel);
  static int GetStarOfStage(int stage, GameLevel gameLevel);
  static void SetStarOfStage(int stage, GameLevel gameLevel, int stars);
  static int GetStarsTotal(int world, GameLevel gameLevel);
  static int GetStarsTotal(GameLevel gameLevel) { return GetStarsTotal(WorldCurrent(), gameLevel); }
  static int GetStarsTotalAllWorld(GameLevel gameLevel);
  static int GetStarsUsed(int world, GameLevel gameLevel);
  static int GetStarsUsed(GameLevel gameLevel) { return GetStarsUsed(WorldCurrent(), gameLevel); }
  static void SetStarsUsed(GameLevel gameLevel, int stars);
  /// Those that are left to spend.
  static int GetStars(GameLevel gameLevel);

  static int Crystal();
  /// A fall counts toward the quests for spending crystals.
  static void SetCrystal(int value);
  static int Gem();
  /// A rise counts toward the quests for earning gems.
  static void SetGem(int value);

  static int GetQuantityItem(ItemID id);
  static void SetQuantityItem(ItemID id, int quantity);

  static int GetRankTower(TowerID id);
  static void SetRankTower(TowerID id, int rank);
  static bool IsUnlockedTower(TowerID id, int level, int branch);
  static void UnlockTower(TowerID id, int level, int branch);

  static int GetLevelHero(HeroID id);
  static void SetLevelHero(HeroID id, int level);
  static int GetExpHero(HeroID id);
  static void SetExpHero(HeroID id, int exp);
  static int GetLevelSkillHero(HeroID id, int skill);
  static void SetLevelSkillHero(HeroID id, int skill, int level);
  static bool IsUnlockedHero(HeroID id);
  static void UnlockHero(HeroID id);

  /// The team, without any hero that has no record. If that leaves nobody, the first team.
  static std::vector<HeroID> HeroesUsed();
  static void SetHeroesUsed(const std::vector<HeroID>& team);
  static void AddHeroToListUsed(HeroID id);
  static void RemoveHeroFromListUsed(HeroID id);

  static int GetLevelPet(PetID id);
  static void SetLevelPet(PetID id, int level);
  static bool IsUnlockedPet(PetID id);
  static void UnlockPet(PetID id);
  static HeroID GetHeroEquipped(PetID id);
  static void SetHeroEquipped(PetID id, HeroID hero);

  static bool GetUnlockedEnemy(EnemyID id);
  static void SetUnlockedEnemy(EnemyID id, bool unlocked);
  static int CountKillMapObject();
  static void SetCountKillMapObject(int count);

  static int DayTargetDailyGift();
  static void SetDayTargetDailyGift(int day);
  static DateTime TimeTargetDailyGift();
  static void SetTimeTargetDailyGift(DateTime time);
  static DateTime TimeTargetTimeReward();
  static void SetTimeTargetTimeReward(DateTime time);
  static int CountVideoGemShop();
  static void SetCountVideoGemShop(int count);
  static DateTime TimeResetVideoGemShop();
  static void SetTimeResetVideoGemShop(DateTime time);
  static std::string PlayerName();
  static void SetPlayerName(std::string_view name);

  static bool IsClaimedQuest(QuestType type, std::string_view name);
  static void ClaimQuest(QuestType type, std::string_view name, bool claimed = true);
  static bool IsClaimedQuestByAds(QuestType type, std::string_view name);
  static void ClaimQuestByAds(QuestType type, std::string_view name, bool claimed = true);
  static DateTime GetTimeQuest(QuestType type, std::string_view name);
  static void SetTimeQuest(QuestType type, std::string_view name, DateTime time);

  static bool IsCollectedWorldReward(int world, std::string_view name);
  static void CollectedWorldReward(int world, std::string_view name);

  struct NewEquipment {
    EquipmentType equipmentType;
    int level = 1, rank = 1;
  };

  /// Fresh copies. A piece of a kind that has no record is left out, but stays in the save.
  static EquipmentsByCode Equipments();
  static void SetEquipments(const EquipmentsByCode& pieces);
  /// What a hero wears; for `none`, what nobody does.
  static std::vector<Equipment> GetEquipments(HeroID hero);
  /// A new piece takes the lowest free code.
  static Equipment AddEquipment(EquipmentType type, int level, int rank);
  static std::vector<Equipment> AddEquipments(const std::vector<NewEquipment>& wanted);
  static void RemoveEquipment(int code) { RemoveEquipments({code}); }
  static void RemoveEquipments(const std::vector<int>& codes);

  // Any value as JSON. Include game_datas_json.h to use these.

  /// A text that is missing, is not JSON or has another shape gives `fallback`.
  template <class T>
  static T GetObject(std::string_view key, T fallback = {});
  template <class T>
  static void SaveObject(std::string_view key, const T& value);
};

}  // namespace tg
