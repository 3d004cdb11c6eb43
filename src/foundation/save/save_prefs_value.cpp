/*
 * Passes one value to and from the save layer and announces each write.
 */
#include "foundation/save/save_prefs_value.h"

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/save_prefs.h"

namespace tg {

// `std::get` throws when the default is of another kind, even if a saved value exists.
int SavePrefsValue::IntValue() const { return SavePrefs::GetInt(key, std::get<int>(valueDefault)); }

float SavePrefsValue::FloatValue() const {
  return SavePrefs::GetFloat(key, std::get<float>(valueDefault));
}

std::string SavePrefsValue::StringValue() const {
  return SavePrefs::GetString(key, std::get<std::string>(valueDefault));
}

void SavePrefsValue::SetIntValue(int value) const {
  // Storing comes first, so that a listener reading the value back gets the new one.
  SavePrefs::SetInt(key, value);
  EventDispatcher::PostEvent(eventID, value);
}

void SavePrefsValue::SetFloatValue(float value) const {
  SavePrefs::SetFloat(key, value);
  EventDispatcher::PostEvent(eventID, value);
}

void SavePrefsValue::SetStringValue(const std::string& value) const {
  SavePrefs::SetString(key, value);
  EventDispatcher::PostEvent(eventID, value);
}

}  // namespace tg
