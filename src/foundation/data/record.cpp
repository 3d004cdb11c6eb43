/*
 * Formats a float to seven significant figures, so 0.1f gives "0.1".
 */
#include "foundation/data/record.h"

namespace tg {

std::string ToDecimal(float value) { return fmt::format("{:.7g}", value); }

}  // namespace tg
