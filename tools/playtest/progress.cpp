/*
 * Writes campaign progress straight into the save and starts a chosen battle. GrantProgress
 * credits the wins first, because they bring the stars and hero experience that the later steps
 * spend on tower ranks and hero skills; full progress sets ranks, levels, pets and equipment
 * outright. EnterStage then makes its own selection and loads the battle scene. The steps share
 * their state through GameDatas and GameSetup, so their order matters, and a stage without a map
 * is refused before anything is written.
 */
#include "playtest/progress.h"

#include <set>

#include "foundation/data/equipment_database.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "platform/scene/scene.h"
#include "screens/lessons/game_play_tutorial_stage.h"

namespace tg {
namespace {

constexpr int kTeamSize = 3;

const ResourcesData& Records() { return ResourcesData::Instance(); }

// The range of the world is tested first, so the map lookup runs only for a world from 1 to
// kWorldCount.
void RequireStage(const Stage& stage) {
  if (stage.world < 1 || stage.world > kWorldCount ||
      !Records().GetMapDatabases(stage.world).contains(stage.number)) {
    Fail("world {} has no stage {}", stage.world, stage.number);
  }
}

/// Credits a victory in a stage of the current world.
void Win(int number, GameLevel level) {
  GameDatas::SetStarOfStage(number, level, kMostStars);
  // This never moves back: once stage 5 is won it is at least 6, and winning stage 1 again at
  // another level leaves it there.
  GameDatas::SetStageCurrent(std::max(GameDatas::StageCurrent(), number + 1));
  GameSetup::SetStageSelected(number);
  for (const HeroID id : GameSetup::HeroesUsed()) {
    const HeroDatabase& hero = Records().GetHeroDatabase(id);
    if (hero.Unlocked()) hero.AddExp(GameSetup::ExpForVictory());
  }
}

/// Earlier worlds are won on normal, and this one at every easier level.
void WinAllBefore(const Stage& stage) {
  // For world 2, stage 3 on normal, this wins all of world 1 and then stages 1 and 2 of world 2.
  // For a harder level, all of world 2 is won at each easier level before those two. Aiming at
  // stage 1 makes `last` 0, so nothing is won at the aimed level itself. The break relies on
  // kGameLevels running from easy to hard.
  for (int world = 1; world <= stage.world; ++world) {
    GameDatas::SetWorldCurrent(world);
    const GameLevel hardest = world == stage.world ? stage.level : GameLevel::normal;
    for (const GameLevel level : kGameLevels) {
      if (level > hardest) break;
      const bool current = world == stage.world && level == stage.level;
      const int last = current ? stage.number - 1 : Records().StageCount(world);
      for (int number = 1; number <= last; ++number) Win(number, level);
    }
  }
}

// Buys in rounds, so each tower of the world is offered rank 1 before any is offered rank 2. A
// tower that missed a rank for want of stars fails the test on Rank() in later rounds, so no rank
// is skipped.
void SpendStars(int world) {
  for (int skill = 1; skill <= kTowerRankMax; ++skill) {
    for (const TowerDatabase* tower : Records().TowerDatabases()) {
      const auto [stars, level] = tower->GetPriceUnlockSkill(skill);
      if (tower->world != world || tower->Rank() != skill - 1) continue;
      if (stars > GameDatas::GetStars(level)) continue;
      GameDatas::SetStarsUsed(level, GameDatas::GetStarsUsed(level) + stars);
      tower->SetRank(skill);
    }
  }
}

/// Evenly over the skills that are open, the aimed one first.
void SpendSkillPoints(const HeroDatabase& hero) {
  for (int level = 1; level <= kHeroSkillLevelMax; ++level) {
    for (int skill = HeroDatabase::kSkills; skill >= 1; --skill) {
      // The points are asked for again before each raise, since an earlier raise may have used the
      // last one.
      if (hero.HeroPoint() > 0 && hero.IsUnlockedSkill(skill) && hero.GetLevelSkill(skill) < level)
        hero.SetLevelSkill(skill, level);
    }
  }
}

/// A piece for each of the eight slots, of the set that adds damage, at the last level and rank.
void WearTheBest(HeroID hero) {
  using enum EquipmentID;
  const std::set kinds{hood,          armorplate,      trousers,       gauntlets,
                       leather_boots, amulet_of_power, blade_of_valor, enchanted_ring};
  for (const EquipmentDatabase* piece : Records().EquipmentDatabases()) {
    const EquipmentType type = piece->equipmentType;
    if (piece->equipmentGroupID == EquipmentGroupID::group3 && kinds.contains(type.equipmentID))
      GameDatas::AddEquipment(type, kEquipmentLevelMax, kEquipmentRankMax).SetEquipped(hero);
  }
}

void GrantEverything() {
  for (const TowerDatabase* tower : Records().TowerDatabases()) tower->SetRank(kTowerRankMax);
  std::vector<HeroID> team;
  for (const HeroDatabase* hero : Records().HeroDatabases()) {
    hero->Unlock();
    hero->SetLevel(kHeroLevelMax);
    if (team.size() < kTeamSize) team.push_back(hero->heroID);
  }
  GameDatas::SetHeroesUsed(team);
  for (const HeroID hero : team) WearTheBest(hero);
  // Pets are handed out in database order, one to each hero of the team; those left over are
  // unlocked and levelled but go to nobody.
  auto owner = team.begin();
  for (const PetDatabase* pet : Records().PetDatabases()) {
    pet->Unlock();
    pet->SetLevel(kPetLevelMax);
    if (owner != team.end()) pet->SetHeroEquipped(*owner++);
  }
}

}  // namespace

void GrantProgress(const Stage& stage, Progress progress) {
  RequireStage(stage);
  WinAllBefore(stage);
  progress == Progress::full ? GrantEverything() : SpendStars(stage.world);
  // This comes last because heroes unlocked and levelled by GrantEverything must have their points
  // spent too.
  for (const HeroDatabase* hero : Records().HeroDatabases()) {
    if (hero->Unlocked()) SpendSkillPoints(*hero);
  }
}

void EnterStage(const Stage& stage) {
  RequireStage(stage);
  GameDatas::SetWorldCurrent(stage.world);
  // Win() leaves the last credited stage selected, so the selection has to be made anew before the
  // scene loads.
  GameSetup::SetStageSelected(stage.number);
  GameSetup::SetGameLevel(stage.level);
  GamePlay_Tutorial_Stage::CleanAll();
  Scene::LoadNow("GamePlay");
}

}  // namespace tg
