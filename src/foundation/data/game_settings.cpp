/*
 * Keeps one settings object for the run, filled from content on first use and then changed in
 * place.
 */
#include "foundation/data/game_settings.h"

#include <memory>
#include <optional>

#include "platform/assets/assets.h"

namespace tg {

GameSettings& GameSettings::Instance() {
  // Empty until the first call. `Override` and `SetValue` also come through here, so the content
  // is loaded before their change and can't overwrite it later.
  auto& settings = PerRun<std::optional<GameSettings>>();
  if (!settings) settings = LoadAsset<GameSettings>("data/GameSettings");
  return *settings;
}

void GameSettings::Override(const std::string& name, const std::string& value) {
  Node field = Node::Scalar(value);
  field.key = name;
  // Stands in the place of a file name, so that the value is traced to the setting it was given
  // for.
  field.file = std::make_shared<const std::string>("setting " + name);
  field.line = 1;
  // The map takes a copy of the field, so its key, file and line have to be set before this.
  Node change{.kind = Node::Kind::map, .items = {field}};
  change.PlaceAt(field);
  Read(Value(change), Instance());
}

void GameSettings::SetValue(bool openMap, bool testService) {
  Instance().openMap = openMap;
  Instance().testService = testService;
}

// All are optional, so that an override can name just one.
void GameSettings::Describe(Fields& fields) {
  fields.Optional("openMap", openMap);
  fields.Optional("testService", testService);
  fields.Optional("clockUrl", clockUrl);
  fields.Optional("translationUrl", translationUrl);
  fields.Optional("backupUrl", backupUrl);
  fields.Optional("crossPromoUrl", crossPromoUrl);
  fields.Optional("clockTimeLimit", clockTimeLimit);
}

}  // namespace tg
