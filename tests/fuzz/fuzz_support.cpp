/*
 * Gives the fuzzers a common start, a list of preference keys to fill and one pass over the
 * progress readers. The start-up hook redirects the log before the first input; a fuzzer then puts
 * values into the store and calls ReadAllProgress, where a crash or a logged error ends the run. A
 * new reader needs its key in ProgressKeys as well, or the fuzzer that fills the store by key will
 * not reach it.
 */
#include "fuzz_support.h"

#include <cstdlib>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/item_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/quest_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/save_prefs_key.h"
#include "foundation/save/save_prefs_key_recovery.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace tg::fuzz {
namespace {

using namespace SavePrefsKey;

/// Keeps a value from being optimised away without printing it.
template <class T>
void Use(const T& value) {
  // The empty assembly adds no instruction, but it takes the value's address and claims to touch
  // memory, so the compiler must have the value stored by then.
  asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

void CrashOnLoggedError() {
  Log::Redirect([](Log::Level level, const std::string& line) {
    if (level != Log::Level::error) return;
    // Printed before the abort, as the crash itself would not say which error was logged.
    std::fprintf(stderr, "logged error: %s\n", line.c_str());
    std::abort();
  });
}

const std::vector<std::string>& ProgressKeys() {
  // Built on the first call and then kept, so the content must be loadable by that time. The save
  // fuzzer picks a key by one byte modulo the size: with these 31 keys, the letter A (65) gives
  // index 3, KeyGem. Adding or moving a key therefore changes what stored inputs mean, and keys
  // past the 256th would never be picked.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all{KeyWorldCurrent,
                                 KeyCountKillMapObject,
                                 KeyCrystal,
                                 KeyGem,
                                 KeyPlayerName,
                                 KeyHeroesUsed,
                                 KeyDayTargetDailyGift,
                                 KeyTimeTargetDailyGift,
                                 KeyTimeTargetTimeReward,
                                 KeyCountVideoGemShop,
                                 KeyTimeResetVideoGemShop,
                                 KeyEquipment,
                                 "VolumeSound",
                                 "VolumeMusic"};
    const ResourcesData& records = ResourcesData::Instance();
    // Two worlds and their first stage stand for the rest, which keeps the list short enough for
    // inputs to hit the same key often.
    for (int world = 1; world <= 2; ++world) {
      all.push_back(GetKeyStageCurrent(world));
      all.push_back(GetKeyStarOfStage(world, 1, GameLevel::normal));
      all.push_back(GetKeyStarOfStageOld(world, 1, GameLevel::normal));
      all.push_back(GetKeyStarsUsed(world, GameLevel::normal));
    }
    // One record of each kind is enough, since the keys of the others differ only in the ID.
    // Taking the front needs every one of these lists to hold a record.
    const HeroDatabase* hero = records.HeroDatabases().front();
    all.push_back(GetKeyLevelHero(hero->heroID));
    all.push_back(GetKeyExpHero(hero->heroID));
    all.push_back(GetKeyUnlockedHero(hero->heroID));
    all.push_back(GetKeyLevelSkillHero(hero->heroID, 1));
    const PetDatabase* pet = records.PetDatabases().front();
    all.push_back(GetKeyLevelPet(pet->petID));
    all.push_back(GetKeyHeroEquippedPet(pet->petID));
    all.push_back(GetKeyQuantityItem(records.ItemDatabases().front()->itemID));
    all.push_back(GetKeyRankTower(records.TowerDatabases().front()->towerID));
    const QuestData* quest = records.QuestDatas().front();
    all.push_back(GetKeyTimeQuest(quest->questType, quest->Name()));
    return all;
  }();
  return keys;
}

void ReadAllProgress() {
  using G = GameDatas;
  const ResourcesData& records = ResourcesData::Instance();
  // Recovery comes first, so the readers see the store as it leaves it.
  SavePrefsKeyRecovery::Init();
  for (const GameLevel level : kGameLevels) {
    Use(G::GetStars(level));
    Use(G::GetStarsTotalAllWorld(level));
  }
  // Runs from 0 up to and including the count, although the keys above number their worlds from 1.
  for (int world = 0; world <= kWorldCount; ++world) Use(G::GetStageCurrent(world));
  Use(G::StageCurrent());
  Use(G::Crystal());
  Use(G::Gem());
  Use(G::CountKillMapObject());
  Use(G::DayTargetDailyGift());
  Use(G::CountVideoGemShop());
  Use(G::PlayerName());
  for (const DateTime& time :
       {G::TimeTargetDailyGift(), G::TimeTargetTimeReward(), G::TimeResetVideoGemShop()}) {
    // Writing the time out also puts the formatting to the test with whatever date the stored
    // value gave.
    Use(time.ToIso());
  }
  const QuestData* quest = records.QuestDatas().front();
  // The same quest as in ProgressKeys, so that a value stored under its key is read here.
  Use(G::GetTimeQuest(quest->questType, quest->Name()).ToIso());
  Use(G::HeroesUsed());
  for (const auto* hero : records.HeroDatabases()) {
    Use(G::GetLevelHero(hero->heroID));
    Use(G::GetExpHero(hero->heroID));
    Use(G::GetLevelSkillHero(hero->heroID, 1));
    Use(G::GetEquipments(hero->heroID));
  }
  for (const auto* pet : records.PetDatabases()) {
    Use(G::GetLevelPet(pet->petID));
    Use(G::GetHeroEquipped(pet->petID));
  }
  for (const auto* item : records.ItemDatabases()) Use(G::GetQuantityItem(item->itemID));
  for (const auto* tower : records.TowerDatabases()) Use(G::GetRankTower(tower->towerID));
  Use(AudioManager::VolumeSound());
  Use(AudioManager::VolumeMusic());
}

}  // namespace tg::fuzz

// Every fuzzer starts the same way.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this once, ahead of all inputs.
  tg::fuzz::CrashOnLoggedError();
  return 0;
}
