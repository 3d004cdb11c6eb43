#pragma once

#include <optional>

#include "foundation/util/singleton.h"
#include "platform/input/pointer_event.h"

namespace tg {

class Camera;
class GetObjectItem;

/// What follows the pointer during a drag. It hides itself when it is dropped or cancelled.
class IObjectDrag {
 public:
  virtual void OnBegin() {}
  virtual void OnCancel() = 0;
  virtual void OnDrag(Vec2 point) = 0;
  virtual void OnDrop(Vec2 point) = 0;
  /// False cancels the drag at once.
  virtual bool Active() const { return true; }
  /// Whether it shows, and may be dropped, over its own source.
  virtual bool ActiveOnMoveRoot() const { return false; }

 protected:
  ~IObjectDrag() = default;
};

/// The hub of the player's pointing orders. A source is selected by a press, and its order is given
/// by dragging out of it or by a second tap elsewhere. The map holds still meanwhile.
class GetObject : public Singleton<GetObject> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnLateFrame() override { Drag(); }

  /// Selecting the selected source again, or null, clears the selection.
  void SelectItem(GetObjectItem* source);
  /// Begins the drag of the selected source.
  void ForceAction(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  /// Ends the drag without effect, and clears the selection.
  void Cancel();

  bool IsAction() const { return objDrag; }
  GetObjectItem* Selected() const { return objectItem; }

 private:
  void Drag();
  bool IsOverSource() const;
  /// Lets go of the drag before its object acts, since that may switch its source off.
  IObjectDrag* Release();

  Handle<Object> panelMain, panelUI;
  Handle<GetObjectItem> objectItem;
  Handle<Object> objDrag;
  Handle<Camera> cameraView;
  PointerEvent eventDragData;  ///< The latest of the pointer that drags.
};

/// Covers the screen while a source is selected, to catch the tap that gives the order.
class PanelBG : public Component, public IPointerDown, public IDrag, public IPointerUp {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    GetObject::Instance()->ForceAction(event);
  }
  void OnDrag(const PointerEvent& event) override { GetObject::Instance()->OnDrag(event); }
  void OnPointerUp(const PointerEvent& event) override { GetObject::Instance()->OnEndDrag(event); }
};

}  // namespace tg
