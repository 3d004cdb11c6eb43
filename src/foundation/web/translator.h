#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace tg {

/// Machine translation through the service that the settings name.
class Translator {
 public:
  /// Calls back with `input` in the language `codeOut`, or unchanged when no service is set or it
  /// gives no result. An answer that can't be understood brings no call at all.
  static RoutineHandle Translate(const std::string& input, const std::string& codeOut,
                                 std::function<void(const std::string&)> callback);
  /// The text of the service's answer, [[["piece", ...], ["piece", ...]], ...], joined; nothing
  /// when it has another shape.
  static std::optional<std::string> ReadAnswer(std::string_view answer);
};

}  // namespace tg
