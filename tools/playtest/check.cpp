/*
 * Loads the content without playing it and gathers the errors of each checker into one set, which
 * is printed and counted at the end. Component types are registered before the templates and maps
 * that may use them are built.
 */
#include <cstdio>

#include "app/component_types.h"
#include "battle/map/map_builder.h"
#include "battle/map/stage_maps.h"
#include "foundation/data/map_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/localisation/language_manager.h"
#include "platform/engine/frame.h"
#include "platform/scene/template.h"
#include "playtest/commands.h"

namespace tg {

Report Check() {
  const RunScope run;
  RegisterComponentTypes();
  // A set, so an error found by several checks is printed and counted once, in sorted order.
  std::set<std::string> errors;
  const auto gather = [&](const std::vector<std::string>& found) {
    errors.insert(found.begin(), found.end());
  };
  gather(LanguageManager::Assets().Check());
  gather(ResourcesData::Instance().Check());
  gather(Template::CheckAll());
  for (const MapDatabase* map : ResourcesData::Instance().MapDatabases()) {
    // Caught for each map, so that one broken map does not hide errors in the next.
    try {
      const std::string name = MapName(map->world, map->stage);
      MapTemplate(name, LoadMapLayout(name)).Prototype();
    } catch (const Error& error) {
      errors.insert(error.what());
    }
  }
  for (const std::string& error : errors) std::puts(error.c_str());
  return {{"errors", errors.size()}};
}

}  // namespace tg
