/*
 * Counts down in whole seconds, then switches the unit on, sets it up again and hides the
 * tombstone.
 */
#include "battle/effects/tombstone_revival.h"

#include "battle/combat/object_manager.h"
#include "platform/ui/text.h"

namespace tg {

void TombstoneRevival::Describe(Fields& fields) { fields.Required("timeText", timeText); }

Routine TombstoneRevival::IECount(Handle<Object> unit, float time) {
  // Time is rounded up and lowered before it is shown: 2.3 shows 2, 1, 0 and takes three seconds.
  for (int left = std::ceil(time); left > 0;) {
    timeText->SetText(std::to_string(--left));
    co_await Seconds(1);
  }
  unit->SetActive(true);
  unit->Require<ObjectManager>()->Init();
  Owner().SetActive(false);
}

}  // namespace tg
