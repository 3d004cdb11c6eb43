#include "screens/hud/item_tray.h"

#include "platform/ui/canvas_group.h"

namespace tg {

void ItemTray::Describe(Fields& fields) {
  fields.Required("neighbour", neighbour);
  fields.Required("satchel", satchel);
  fields.Required("rise", rise);
  fields.Action("Toggle", this, &ItemTray::Toggle);
}

void ItemTray::OnLateFrame() {
  folded = Require<Rect>()->WorldBox().min.x < neighbour->WorldBox().max.x;
  satchel->SetActive(folded);
  Owner().SetLocalPosition(Vec2(Owner().LocalPosition().x, folded ? rise : 0));
  // Not switched off, so that it keeps its width and found items know where to fly.
  CanvasGroup& group = *Require<CanvasGroup>();
  group.blocksRaycasts = open || !folded;
  group.alpha = group.blocksRaycasts ? 1 : 0;
}

}  // namespace tg
