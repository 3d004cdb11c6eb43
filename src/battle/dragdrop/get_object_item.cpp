/*
 * Passes the pointer events of a pressable source on to GetObject. A press selects it, dragging
 * off its bounds starts the order, and the release ends that drag.
 */
#include "battle/dragdrop/get_object_item.h"

#include "battle/dragdrop/get_object.h"
#include "foundation/util/camera_manager.h"

namespace tg {

void GetObjectItem::Describe(Fields& fields) {
  fields.Required("selectObj", selectObj);
  fields.Optional("interactable", interactable);
  fields.Optional("onlyDrag", onlyDrag);
}

void GetObjectItem::OnDisable() {
  GetObject* hub = GetObject::Instance();
  // Cancel also works without a running drag, and then only clears the selection.
  if (hub && hub->Selected() == this) hub->Cancel();
}

void GetObjectItem::OnPointerDown(const PointerEvent&) { GetObject::Instance()->SelectItem(this); }

void GetObjectItem::OnDrag(const PointerEvent& event) {
  GetObject& hub = *GetObject::Instance();
  // A press on the selected source has just deselected it, so the drags after that press do
  // nothing.
  if (hub.Selected() != this) return;
  if (!event.IsOver(Owner())) hub.ForceAction(event);
  hub.OnDrag(event);
}

void GetObjectItem::OnPointerUp(const PointerEvent& event) {
  GetObject& hub = *GetObject::Instance();
  hub.OnEndDrag(event);
  // A drop or cancel has already emptied the selection, so this clears what a plain tap left.
  if (onlyDrag && hub.Selected() == this) hub.SelectItem(nullptr);
}

Camera& GetObjectItem::GetCameraControl() const {
  return CameraManager::GetCamera(CameraManager::kMain);
}

}  // namespace tg
