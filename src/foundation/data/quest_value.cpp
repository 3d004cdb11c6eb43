/*
 * Raises a saved counter by an amount, stopping at the largest int.
 */
#include "foundation/data/quest_value.h"

#include "foundation/data/progress_limits.h"

namespace tg {

void QuestValue::Raise(const SavePrefsValue& counter, int amount) {
  counter.SetIntValue(Raised(counter.IntValue(), amount));
}

}  // namespace tg
