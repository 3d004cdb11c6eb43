/*
 * Turns pointer events into one order at a time. SelectItem picks a source, ForceAction asks it
 * for a drag object, Drag moves that object to the latest pointer position each late frame, and
 * OnEndDrag drops or cancels it. A set objDrag means that a drag is running, and the selection
 * stays fixed until Release has emptied it.
 */
#include "battle/dragdrop/get_object.h"

#include "battle/camera/camera_movement.h"
#include "battle/camera/camera_zoom.h"
#include "battle/dragdrop/get_object_item.h"
#include "foundation/util/camera_manager.h"

namespace tg {

void GetObject::Describe(Fields& fields) {
  fields.Required("panelMain", panelMain);
  fields.Required("panelUI", panelUI);
}

void GetObject::OnStart() {
  // An open selection also counts as busy, not just a running drag.
  const auto idle = [this] { return !IsAction() && !objectItem; };
  Camera_Movement::Instance()->conditions.emplace_back(idle);
  Camera_Zoom::Instance()->conditions.emplace_back(idle);
}

void GetObject::SelectItem(GetObjectItem* source) {
  if (IsAction()) return;
  // A second press on the same source becomes null here, so the lines below clear both panels and
  // the mark.
  if (source == objectItem) source = nullptr;
  const bool onField = source && Camera::Showing(source->Owner())->world;
  panelMain->SetActive(onField);
  panelUI->SetActive(source && !onField);
  if (objectItem) objectItem->OnSelect(false);
  objectItem = source;
  if (source) source->OnSelect(true);
}

void GetObject::ForceAction(const PointerEvent& event) {
  // A source calls this for each drag event outside its bounds, so a drag that already runs must
  // be left alone.
  if (!objectItem || IsAction()) return;
  objDrag = objectItem->CreateObject();
  if (!objDrag) return SelectItem(nullptr);
  cameraView = &objectItem->GetCameraControl();
  eventDragData = event;
  objDrag->SetPosition(Vec3(cameraView->ScreenToWorld(event.position), 0));
  objDrag->Require<IObjectDrag>()->OnBegin();
}

void GetObject::OnDrag(const PointerEvent& event) {
  if (event.pointerId == eventDragData.pointerId) eventDragData = event;
}

void GetObject::OnEndDrag(const PointerEvent& event) {
  if (!IsAction() || event.pointerId != eventDragData.pointerId) return;
  // A quick tap is over before the drag object has had a frame.
  eventDragData = event;
  Drag();
  // Drag may have cancelled the order, which empties objDrag before the next line would use it.
  if (!IsAction()) return;
  if (!objDrag->Require<IObjectDrag>()->ActiveOnMoveRoot() && IsOverSource()) return Cancel();
  Release()->OnDrop(cameraView->ScreenToWorld(event.position));
}

void GetObject::Cancel() {
  if (IObjectDrag* drag = Release()) drag->OnCancel();
}

void GetObject::Drag() {
  if (!IsAction()) return;
  IObjectDrag& drag = *objDrag->Require<IObjectDrag>();
  if (!drag.Active()) return Cancel();
  objDrag->SetActive(drag.ActiveOnMoveRoot() || !IsOverSource());
  drag.OnDrag(cameraView->ScreenToWorld(eventDragData.position));
}

bool GetObject::IsOverSource() const { return eventDragData.IsOver(objectItem->Owner()); }

IObjectDrag* GetObject::Release() {
  // objDrag must be emptied first, because SelectItem returns at once while a drag is running.
  const Object* released = std::exchange(objDrag, nullptr);
  SelectItem(nullptr);
  return released ? released->Require<IObjectDrag>() : nullptr;
}

}  // namespace tg
