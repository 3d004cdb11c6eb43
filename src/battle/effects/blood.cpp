/*
 * Follows the health of the unit above it in the hierarchy and redraws the bar on each change.
 * Visibility goes through the group's alpha, so the object itself stays active.
 */
#include "battle/effects/blood.h"

#include "battle/combat/object_data.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void Blood::Describe(Fields& fields) {
  fields.Required("bar", bar);
  fields.Optional("bloodText", bloodText);
  fields.Optional("showOnMax", showOnMax);
}

void Blood::OnCreate() {
  group = Require<CanvasGroup>();
  data = Owner().RequireInParents<Object_Data>();
  data->onHpChanged.Add(this, &Blood::UpdateProgress);
}

void Blood::OnStart() {
  if (data->IsLife()) return UpdateProgress(data->HpCurrent(), data->HpMax());
  group->alpha = 0;
}

void Blood::UpdateProgress(float health, float most) {
  // A maximum of 0 counts as empty, which avoids a division by zero and hides the bar.
  const float share = most > 0 ? health / most : 0;
  bar->fill = share;
  if (bloodText) bloodText->SetText(fmt::format("{}/{}", health, most));
  // Without showOnMax, 30 of 40 gives 0.75 and shows, while 40 of 40 gives 1 and hides.
  group->alpha = share > 0 && (showOnMax || share < 1) ? 1 : 0;
}

}  // namespace tg
