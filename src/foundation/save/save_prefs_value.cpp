#include "foundation/save/save_prefs_value.h"

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/save_prefs.h"

namespace tg {

int SavePrefsValue::IntValue() const { return SavePrefs::GetInt(key, valueDefault); }

void SavePrefsValue::SetIntValue(int value) const {
  SavePrefs::SetInt(key, value);
  EventDispatcher::PostEvent(eventID, value);
}

}  // namespace tg
