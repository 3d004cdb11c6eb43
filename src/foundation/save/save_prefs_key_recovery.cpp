/*
 * Raises the saved star count of each listed stage, at the normal level only, to the count under
 * its old key.
 */
#include "foundation/save/save_prefs_key_recovery.h"

#include "foundation/data/map_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/save/save_prefs.h"
#include "foundation/save/save_prefs_key.h"

namespace tg {

void SavePrefsKeyRecovery::Init() {
  using namespace SavePrefsKey;
  for (const MapDatabase* map : ResourcesData::Instance().MapDatabases()) {
    const int old =
        SavePrefs::GetInt(GetKeyStarOfStageOld(map->world, map->stage, GameLevel::normal));
    const std::string key = GetKeyStarOfStage(map->world, map->stage, GameLevel::normal);
    // Missing counts read as 0, so a stage with neither entry writes nothing.
    if (SavePrefs::GetInt(key) < old) SavePrefs::SetInt(key, old);
  }
}

}  // namespace tg
