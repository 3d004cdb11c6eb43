/*
 * Gathers the player's saved progress into one Profile value, a copy that does not follow later
 * changes, so a screen must call GetMine again to show them.
 */
#include "screens/settings/profile.h"

#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_datas.h"
#include "services/backup/service_manager.h"

namespace tg {

Profile Profile::GetMine() {
  Profile profile{.name = GameDatas::PlayerName(), .id = ServiceManager::GetUser().id};
  for (const GameLevel level : kGameLevels) {
    profile.stars.emplace_back(level, GameDatas::GetStarsTotalAllWorld(level));
  }
  for (const HeroDatabase* hero : ResourcesData::Instance().HeroDatabases()) {
    profile.heroes.push_back(
        {hero->heroID, hero->Unlocked(), hero->Level(), HeroDatabase::SkinIndexCurrent()});
  }
  for (const TowerDatabase* tower : ResourcesData::Instance().TowerDatabases()) {
    profile.towers.push_back({tower->towerID, tower->Rank(), tower->Unlocked()});
  }
  return profile;
}

}  // namespace tg
