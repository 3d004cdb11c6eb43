/*
 * Collects the player's progress into a record, converts it to and from JSON, and writes it back
 * into the save. Builder goes through the game's databases to find which items, towers, heroes and
 * so on exist, and reads the values under their keys. ForceData uses Builder again to learn which
 * keys to clear before it writes. from_json can throw with the record half filled, so a record
 * should reach ForceData only after a conversion that returned.
 */
#include "services/backup/backup_struct.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/data/enemy_database.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/item_database.h"
#include "foundation/data/map_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/data/world_reward_data.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/save_prefs.h"
#include "foundation/save/save_prefs_key.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"

namespace tg {
namespace {

using namespace SavePrefsKey;

/// As level and branch.
constexpr std::pair<int, int> kTowerForms[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}};
constexpr int kHeroSkills = 4;

void Expect(bool holds) {
  if (!holds) throw std::invalid_argument("not a backup");
}

}  // namespace

BackupStruct BackupStruct::Builder() {
  BackupStruct record;
  record.LoadKeyInt();
  record.LoadKeyString();
  return record;
}

void BackupStruct::ForceData() const {
  // Only the progress is replaced. What a backup doesn't hold stays as it is on this device: a
  // quest claimed here is not paid again, and the volumes and the language are the player's choice
  // here.
  const BackupStruct progress = Builder();
  // The current keys go before the new ones are written, so one that the backup lacks, such as the
  // level of a hero added since, reads as its fallback again.
  for (const auto& [key, number] : progress.keysInt) {
    SavePrefs::DeleteKey(key);
    SavePrefs::DeleteKeyString(key);
  }
  for (const auto& [key, text] : progress.keysString) SavePrefs::DeleteKeyString(key);
  for (const auto& [key, number] : keysInt) SavePrefs::SetInt(key, number);
  // Builder puts nothing in keysFloat, so there are no floats to clear above.
  for (const auto& [key, number] : keysFloat) SavePrefs::SetFloat(key, number);
  for (const auto& [key, text] : keysString) {
    // A null text leaves its key deleted.
    if (text) SavePrefs::SetString(key, *text);
  }
}

void BackupStruct::LoadKeyInt() {
  const auto add = [this](const std::string& key, int fallback = 0) {
    // A key never saved is recorded with its fallback, so the record has an entry for each key
    // asked for.
    keysInt[key] = SavePrefs::GetInt(key, fallback);
  };
  const ResourcesData& records = ResourcesData::Instance();

  for (const char* key : {KeyWorldCurrent, KeyDayTargetDailyGift}) add(key, 1);
  for (const char* key : {KeyCountKillMapObject, KeyCrystal, KeyGem, KeyCountVideoGemShop})
    add(key);
  for (const auto* item : records.ItemDatabases()) add(GetKeyQuantityItem(item->itemID));
  for (const auto* map : records.MapDatabases()) {
    for (const GameLevel level : kGameLevels) add(GetKeyStarOfStage(map->world, map->stage, level));
  }
  for (const auto* tower : records.TowerDatabases()) {
    add(GetKeyRankTower(tower->towerID));
    // Level 4 comes only with a branch, so the five pairs give five keys for each tower.
    for (const auto& [level, branch] : kTowerForms) {
      add(GetKeyUnlockedTower(tower->towerID, level, branch));
    }
  }
  for (int world = 1; world <= kWorldCount; ++world) {
    add(GetKeyStageCurrent(world), 1);
    for (const GameLevel level : kGameLevels) add(GetKeyStarsUsed(world, level));
  }
  for (const auto* hero : records.HeroDatabases()) {
    add(GetKeyLevelHero(hero->heroID), 1);
    add(GetKeyExpHero(hero->heroID));
    add(GetKeyUnlockedHero(hero->heroID));
    for (int skill = 1; skill <= kHeroSkills; ++skill)
      add(GetKeyLevelSkillHero(hero->heroID, skill));
  }
  for (const auto* pet : records.PetDatabases()) {
    add(GetKeyLevelPet(pet->petID), 1);
    add(GetKeyUnlockedPet(pet->petID));
    add(GetKeyHeroEquippedPet(pet->petID));
  }
  for (const auto* enemy : records.EnemyDatabases()) add(GetKeyUnlockedEnemy(enemy->enemyID));
  for (const auto* reward : records.WorldRewardDatas()) {
    add(GetKeyCollectedWorldReward(reward->world, reward->name));
  }
}

void BackupStruct::LoadKeyString() {
  for (const char* key : {KeyHeroesUsed, KeyTimeTargetDailyGift, KeyTimeTargetTimeReward,
                          KeyTimeResetVideoGemShop, KeyEquipment}) {
    keysString[key] = PerRun<Preferences>().GetString(key);
  }
  keysString[KeyPlayerName] = GameDatas::PlayerName();
}

void to_json(nlohmann::json& json, const BackupStruct& record) {
  // Starts as an object, because a default value is null, and from_json refuses a null keysString.
  nlohmann::json texts = nlohmann::json::object();
  for (const auto& [key, text] : record.keysString) {
    texts[key] = text ? nlohmann::json(*text) : nlohmann::json();
  }
  json = {{"keysInt", record.keysInt}, {"keysFloat", record.keysFloat}, {"keysString", texts}};
}

void from_json(const nlohmann::json& json, BackupStruct& record) {
  // at() throws for a missing map. The object check matters because items() also walks an array,
  // giving its indexes as keys.
  for (const char* map : {"keysInt", "keysFloat", "keysString"}) Expect(json.at(map).is_object());
  for (const auto& entry : json.at("keysInt").items()) {
    const nlohmann::json& number = entry.value();
    // Rejects numbers that don't fit an int: 3000000000 would wrap to -1294967296, which differs
    // from its double. 3.0 is refused too, as JSON holds it as a float.
    Expect(number.is_number_integer() && number.get<double>() == number.get<int>());
    record.keysInt[entry.key()] = number.get<int>();
  }
  for (const auto& entry : json.at("keysFloat").items()) {
    // 1e39 is a valid JSON number but becomes infinite as a float, so it is refused.
    Expect(entry.value().is_number() && std::isfinite(entry.value().get<float>()));
    record.keysFloat[entry.key()] = entry.value().get<float>();
  }
  for (const auto& entry : json.at("keysString").items()) {
    auto& text = record.keysString[entry.key()];
    // The key is entered even for null, which keeps a null apart from an empty text.
    if (!entry.value().is_null()) text = entry.value().get<std::string>();
  }
  // Every backup has this key. An empty record would wipe the save and bring nothing back.
  Expect(record.keysInt.contains(KeyWorldCurrent));
}

}  // namespace tg
