#pragma once

#include <string>
#include <variant>

#include "foundation/events/event_id.h"

namespace tg {

/// One saved value with its key, its default and the event that every write posts with the new
/// value. The default must be of the kind that is read.
struct SavePrefsValue {
  std::string key;
  std::variant<int, float, std::string> valueDefault;
  EventID eventID;

  int IntValue() const;
  float FloatValue() const;
  std::string StringValue() const;

  void SetIntValue(int value) const;
  void SetFloatValue(float value) const;
  void SetStringValue(const std::string& value) const;
};

}  // namespace tg
