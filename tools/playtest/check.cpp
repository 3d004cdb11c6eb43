#include <cstdio>

#include "app/component_types.h"
#include "foundation/data/resources_data.h"
#include "foundation/localisation/language_manager.h"
#include "platform/engine/frame.h"
#include "platform/scene/template.h"
#include "playtest/commands.h"

namespace tg {

Report Check() {
  const RunScope run;
  RegisterComponentTypes();
  std::set<std::string> errors;
  const auto gather = [&](const std::vector<std::string>& found) {
    errors.insert(found.begin(), found.end());
  };
  gather(LanguageManager::Assets().Check());
  gather(ResourcesData::Instance().Check());
  gather(Template::CheckAll());
  for (const std::string& error : errors) std::puts(error.c_str());
  return {{"errors", errors.size()}};
}

}  // namespace tg
