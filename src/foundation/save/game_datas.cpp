/*
 * Reads and writes progress through SavePrefs, one key per value. Setters store what they are
 * given, and the getters do the repair: they clamp numbers, replace unknown worlds and drop
 * unknown heroes, without writing the result back. Plain numbers and flags are stored as ints,
 * while times and the team go through GetObject and SaveObject as JSON. Setters that announce a
 * change write first and post afterwards.
 */
#include "foundation/save/game_datas.h"

#include <algorithm>
#include <limits>

#include "foundation/data/game_settings.h"
#include "foundation/data/quest_value.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas_json.h"
#include "foundation/save/save_prefs_key.h"
#include "platform/base/enum_names.h"

namespace tg {
namespace {

using namespace SavePrefsKey;

constexpr int kStageOfFinishedWorld = 100;

/// A number that starts at `lowest`.
int GetWithin(std::string_view key, int lowest, int highest = std::numeric_limits<int>::max()) {
  // `lowest` is both the default and the floor: with a lowest of 1, a missing value and a stored
  // -3 both read as 1. A stored value above `highest` stays in the save and only reads lower.
  return std::clamp(SavePrefs::GetInt(key, lowest), lowest, highest);
}

// Only 1 counts as set. Any other stored number reads as false.
bool GetFlag(std::string_view key) { return SavePrefs::GetInt(key) == 1; }
void SetFlag(std::string_view key, bool set) { SavePrefs::SetInt(key, set ? 1 : 0); }

// The value is saved before the event goes out, so a listener that reads it back gets the new one.
void SetAndPost(std::string_view key, int value, EventID event,
                const EventArgument& argument = {}) {
  SavePrefs::SetInt(key, value);
  EventDispatcher::PostEvent(event, argument);
}

int StageCount(int world) { return ResourcesData::Instance().StageCount(world); }

}  // namespace

int GameDatas::WorldCurrent() {
  const int world = SavePrefs::GetInt(KeyWorldCurrent, 1);
  // SetWorldCurrent accepts any number, so the check sits here. The saved world is left as it was.
  return StageCount(world) > 0 ? world : 1;
}

void GameDatas::SetWorldCurrent(int world) { SavePrefs::SetInt(KeyWorldCurrent, world); }

int GameDatas::GetStageCurrent(int world) {
  if (world == 0) return kStageOfFinishedWorld;
  // The fallback counts only while no stage is saved for the world. With the open map, an
  // untouched world of 20 stages reads as 20, otherwise as 1. The max below lifts the 0 of a world
  // without stages to 1.
  const int fallback = GameSettings::OpenMap() ? StageCount(world) : 1;
  return std::max(SavePrefs::GetInt(GetKeyStageCurrent(world), fallback), 1);
}

void GameDatas::SetStageCurrent(int world, int stage) {
  SavePrefs::SetInt(GetKeyStageCurrent(world), stage);
}

int GameDatas::GetStarOfStage(int world, int stage, GameLevel gameLevel) {
  // With the open map, a stage that has no saved stars reads as fully starred, but only for a game
  // level that has a name. Saved stars take precedence, even if they are fewer.
  const int fallback = GameSettings::OpenMap() && HasName(gameLevel) ? kMostStars : 0;
  const int stars = SavePrefs::GetInt(GetKeyStarOfStage(world, stage, gameLevel), fallback);
  return std::clamp(stars, 0, kMostStars);
}

int GameDatas::GetStarOfStage(int stage, GameLevel gameLevel) {
  return GetStarOfStage(WorldCurrent(), stage, gameLevel);
}

void GameDatas::SetStarOfStage(int stage, GameLevel gameLevel, int stars) {
  SavePrefs::SetInt(GetKeyStarOfStage(WorldCurrent(), stage, gameLevel), stars);
}

int GameDatas::GetStarsTotal(int world, GameLevel gameLevel) {
  int total = 0;
  // Going through GetStarOfStage lets the open map's fallback and the clamping count in the sum
  // too. A world without stages gives 0.
  for (int stage = StageCount(world); stage >= 1; --stage)
    total += GetStarOfStage(world, stage, gameLevel);
  return total;
}

int GameDatas::GetStarsTotalAllWorld(GameLevel gameLevel) {
  int total = 0;
  for (int world = 1; world <= kWorldCount; ++world) total += GetStarsTotal(world, gameLevel);
  return total;
}

int GameDatas::GetStarsUsed(int world, GameLevel gameLevel) {
  return GetWithin(GetKeyStarsUsed(world, gameLevel), 0);
}

void GameDatas::SetStarsUsed(GameLevel gameLevel, int stars) {
  SetAndPost(GetKeyStarsUsed(WorldCurrent(), gameLevel), stars, EventID::StarsUsedChanged);
}

int GameDatas::GetStars(GameLevel gameLevel) {
  // The balance itself is never saved. With 12 stars earned and 5 used, it comes out as 7.
  return GetStarsTotal(gameLevel) - GetStarsUsed(gameLevel);
}

int GameDatas::Crystal() { return GetWithin(KeyCrystal, 0); }

void GameDatas::SetCrystal(int value) {
  // This has to run before the save is overwritten, because it compares with the old balance.
  // Going from 50 to 30 raises the count by 20; going from 30 to 50 raises nothing.
  if (value < Crystal()) QuestValue::Raise(QuestValue::countUseCrystal, Crystal() - value);
  SetAndPost(KeyCrystal, value, EventID::CrystalChanged, value);
}

int GameDatas::Gem() { return GetWithin(KeyGem, 0); }

void GameDatas::SetGem(int value) {
  // The mirror image of SetCrystal: here only a rise counts, so 10 to 15 adds 5 and spending adds
  // nothing.
  if (value > Gem()) QuestValue::Raise(QuestValue::countEarnGemQuest, value - Gem());
  SetAndPost(KeyGem, value, EventID::GemChanged, value);
}

int GameDatas::GetQuantityItem(ItemID id) { return GetWithin(GetKeyQuantityItem(id), 0); }

void GameDatas::SetQuantityItem(ItemID id, int quantity) {
  SetAndPost(GetKeyQuantityItem(id), quantity, EventID::QuantityItemChanged, id);
}

// Ranks start at 0, whereas the levels of heroes and pets start at 1.
int GameDatas::GetRankTower(TowerID id) { return GetWithin(GetKeyRankTower(id), 0, kTowerRankMax); }

void GameDatas::SetRankTower(TowerID id, int rank) {
  SetAndPost(GetKeyRankTower(id), rank, EventID::TowerRankChanged, id);
}

bool GameDatas::IsUnlockedTower(TowerID id, int level, int branch) {
  return GetFlag(GetKeyUnlockedTower(id, level, branch));
}

// Posts no event, unlike UnlockHero and UnlockPet, so a screen that shows the tower has to be
// refreshed by other means.
void GameDatas::UnlockTower(TowerID id, int level, int branch) {
  SetFlag(GetKeyUnlockedTower(id, level, branch), true);
}

int GameDatas::GetLevelHero(HeroID id) { return GetWithin(GetKeyLevelHero(id), 1, kHeroLevelMax); }

void GameDatas::SetLevelHero(HeroID id, int level) {
  SetAndPost(GetKeyLevelHero(id), level, EventID::LevelHeroChanged, id);
}

int GameDatas::GetExpHero(HeroID id) { return GetWithin(GetKeyExpHero(id), 0); }

void GameDatas::SetExpHero(HeroID id, int exp) {
  // Experience shares the event of the hero's level, so listeners to LevelHeroChanged are called
  // for both.
  SetAndPost(GetKeyExpHero(id), exp, EventID::LevelHeroChanged, id);
}

int GameDatas::GetLevelSkillHero(HeroID id, int skill) {
  return GetWithin(GetKeyLevelSkillHero(id, skill), 0, kHeroSkillLevelMax);
}

void GameDatas::SetLevelSkillHero(HeroID id, int skill, int level) {
  SetAndPost(GetKeyLevelSkillHero(id, skill), level, EventID::LevelSkillHeroChanged, id);
}

bool GameDatas::IsUnlockedHero(HeroID id) { return GetFlag(GetKeyUnlockedHero(id)); }

void GameDatas::UnlockHero(HeroID id) {
  // Stores the same 1 that GetFlag looks for, but through SetAndPost, since SetFlag posts nothing.
  SetAndPost(GetKeyUnlockedHero(id), 1, EventID::HeroUnlocked, id);
}

std::vector<HeroID> GameDatas::HeroesUsed() {
  const std::vector firstTeam{HeroID::swordsman};
  // The first team stands in when nothing is saved or the text can't be read.
  std::vector<HeroID> team = GetObject(KeyHeroesUsed, firstTeam);
  const auto unknown =
      std::erase_if(team, [](HeroID id) { return !ResourcesData::Instance().HasHero(id); });
  // A team that was saved empty stays empty; only one emptied by the filter is replaced. So a
  // saved [] gives [], while a team of one unknown hero gives the first team.
  return unknown > 0 && team.empty() ? firstTeam : team;
}

void GameDatas::SetHeroesUsed(const std::vector<HeroID>& team) {
  SaveObject(KeyHeroesUsed, team);
  EventDispatcher::PostEvent(EventID::HeroesUsedChanged);
}

void GameDatas::AddHeroToListUsed(HeroID id) {
  // Starts from the filtered team, so saving it also drops unknown heroes from the save for good.
  // Neither the team's size nor a repeated hero is checked here.
  std::vector<HeroID> team = HeroesUsed();
  team.push_back(id);
  SetHeroesUsed(team);
}

void GameDatas::RemoveHeroFromListUsed(HeroID id) {
  std::vector<HeroID> team = HeroesUsed();
  // A hero who isn't in the team changes nothing in the list, yet the team is still saved and the
  // event still posted.
  if (const auto found = std::ranges::find(team, id); found != team.end()) team.erase(found);
  SetHeroesUsed(team);
}

int GameDatas::GetLevelPet(PetID id) { return GetWithin(GetKeyLevelPet(id), 1, kPetLevelMax); }

void GameDatas::SetLevelPet(PetID id, int level) {
  SetAndPost(GetKeyLevelPet(id), level, EventID::LevelPetChanged, id);
}

bool GameDatas::IsUnlockedPet(PetID id) { return GetFlag(GetKeyUnlockedPet(id)); }

void GameDatas::UnlockPet(PetID id) {
  SetAndPost(GetKeyUnlockedPet(id), 1, EventID::PetUnlocked, id);
}

HeroID GameDatas::GetHeroEquipped(PetID id) {
  const auto hero = static_cast<HeroID>(SavePrefs::GetInt(GetKeyHeroEquippedPet(id)));
  // The cast takes any stored number, so this check keeps a hero without a record from reaching
  // the callers.
  return ResourcesData::Instance().HasHero(hero) ? hero : HeroID::none;
}

void GameDatas::SetHeroEquipped(PetID id, HeroID hero) {
  SetAndPost(GetKeyHeroEquippedPet(id), static_cast<int>(hero), EventID::PetsUsedChanged, id);
}

bool GameDatas::GetUnlockedEnemy(EnemyID id) { return GetFlag(GetKeyUnlockedEnemy(id)); }

void GameDatas::SetUnlockedEnemy(EnemyID id, bool unlocked) {
  SetFlag(GetKeyUnlockedEnemy(id), unlocked);
}

int GameDatas::CountKillMapObject() { return GetWithin(KeyCountKillMapObject, 0); }
void GameDatas::SetCountKillMapObject(int count) {
  SavePrefs::SetInt(KeyCountKillMapObject, count);
}

int GameDatas::DayTargetDailyGift() { return GetWithin(KeyDayTargetDailyGift, 1); }

void GameDatas::SetDayTargetDailyGift(int day) {
  SetAndPost(KeyDayTargetDailyGift, day, EventID::DailyGiftChanged);
}

// With nothing saved, the times here read as a value-initialised DateTime.
DateTime GameDatas::TimeTargetDailyGift() { return GetObject<DateTime>(KeyTimeTargetDailyGift); }

void GameDatas::SetTimeTargetDailyGift(DateTime time) {
  // SetAndPost handles only ints, so setters of JSON values save and post in two steps, in the
  // same order.
  SaveObject(KeyTimeTargetDailyGift, time);
  EventDispatcher::PostEvent(EventID::DailyGiftChanged);
}

DateTime GameDatas::TimeTargetTimeReward() { return GetObject<DateTime>(KeyTimeTargetTimeReward); }

void GameDatas::SetTimeTargetTimeReward(DateTime time) {
  SaveObject(KeyTimeTargetTimeReward, time);
  EventDispatcher::PostEvent(EventID::TimeTargetTimeRewardChanged);
}

int GameDatas::CountVideoGemShop() { return GetWithin(KeyCountVideoGemShop, 0); }

void GameDatas::SetCountVideoGemShop(int count) {
  SetAndPost(KeyCountVideoGemShop, count, EventID::CountVideoGemShopChanged);
}

DateTime GameDatas::TimeResetVideoGemShop() {
  return GetObject<DateTime>(KeyTimeResetVideoGemShop);
}

// Posts nothing, unlike the setters of the two times above.
void GameDatas::SetTimeResetVideoGemShop(DateTime time) {
  SaveObject(KeyTimeResetVideoGemShop, time);
}

std::string GameDatas::PlayerName() { return SavePrefs::GetString(KeyPlayerName, kUnknownName); }
void GameDatas::SetPlayerName(std::string_view name) { SavePrefs::SetString(KeyPlayerName, name); }

bool GameDatas::IsClaimedQuest(QuestType type, std::string_view name) {
  return GetFlag(GetKeyClaimedQuest(type, name));
}

// Passing false takes the claim back, so that the quest can be claimed anew. The claim by ads has
// its own key and has to be reset separately.
void GameDatas::ClaimQuest(QuestType type, std::string_view name, bool claimed) {
  SetFlag(GetKeyClaimedQuest(type, name), claimed);
}

bool GameDatas::IsClaimedQuestByAds(QuestType type, std::string_view name) {
  return GetFlag(GetKeyClaimedQuestByAds(type, name));
}

void GameDatas::ClaimQuestByAds(QuestType type, std::string_view name, bool claimed) {
  SetFlag(GetKeyClaimedQuestByAds(type, name), claimed);
}

DateTime GameDatas::GetTimeQuest(QuestType type, std::string_view name) {
  return GetObject<DateTime>(GetKeyTimeQuest(type, name));
}

void GameDatas::SetTimeQuest(QuestType type, std::string_view name, DateTime time) {
  SaveObject(GetKeyTimeQuest(type, name), time);
}

bool GameDatas::IsCollectedWorldReward(int world, std::string_view name) {
  return GetFlag(GetKeyCollectedWorldReward(world, name));
}

// Despite the name this is the setter: it marks the reward as collected and posts the event.
// IsCollectedWorldReward is the query.
void GameDatas::CollectedWorldReward(int world, std::string_view name) {
  SetAndPost(GetKeyCollectedWorldReward(world, name), 1, EventID::WorldRewardCollected);
}

}  // namespace tg
