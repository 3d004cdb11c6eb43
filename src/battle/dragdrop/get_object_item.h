#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace tg {

class Camera;

/// Something that the player presses to give an order: a unit, a portrait, an item or a skill.
class GetObjectItem : public Component,
                      public IPointerDown,
                      public IDrag,
                      public IPointerUp,
                      public IRaycastFilter {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { OnSelect(false); }
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool AcceptsPointer(Vec2) const override { return interactable; }

  virtual void OnSelect(bool selected) { ShowMark(selected); }
  void ShowMark(bool shown) { selectObj->SetActive(shown); }

  /// The object that is to follow the pointer, with an `IObjectDrag`; null if no order can be
  /// given.
  virtual Object* CreateObject() = 0;
  /// The camera in whose view that object moves.
  virtual Camera& GetCameraControl() const;

  bool interactable = true;

 private:
  Handle<Object> selectObj;
  bool onlyDrag = false;  ///< A tap does not leave it selected.
};

}  // namespace tg
