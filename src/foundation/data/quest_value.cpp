#include "foundation/data/quest_value.h"

#include <algorithm>
#include <limits>

namespace tg {

void QuestValue::Raise(const SavePrefsValue& counter, int amount) {
  const int room = std::numeric_limits<int>::max() - amount;
  counter.SetIntValue(std::min(counter.IntValue(), room) + amount);
}

}  // namespace tg
