#pragma once

#include <string>

#include "foundation/events/event_id.h"

namespace tg {

/// One saved whole number with its key, its default and the event that every write posts with the
/// new value.
struct SavePrefsValue {
  std::string key;
  int valueDefault;
  EventID eventID;

  int IntValue() const;
  void SetIntValue(int value) const;
};

}  // namespace tg
