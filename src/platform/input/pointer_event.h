#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

class Camera;

/// What a pointer is doing. An event goes to the object that is hit or else to the nearest above it
/// that has a handler, and there to every live component that has.
struct PointerEvent {
  bool IsOver(const Object& object) const { return hovered && hovered->IsWithin(object); }
  /// Where the pointer, or another point of the screen, lies in an object's own space.
  Vec2 In(const Object& object) const { return In(object, position); }
  Vec2 In(const Object& object, Vec2 screenPoint) const;

  int pointerId = 0;
  Vec2 position{0}, pressPosition{0};  ///< On the screen.
  Vec2 delta{0};                       ///< Since its last event.
  bool dragging = false;
  Handle<Camera> camera;   ///< Through which the press hit.
  Handle<Object> hovered;  ///< The topmost object under it.
};

struct IPointerDown {
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~IPointerDown() = default;
};

/// Goes to whatever was pressed, wherever the pointer is by then.
struct IPointerUp {
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPointerUp() = default;
};

/// A press and a release over the same object.
struct IPointerClick {
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClick() = default;
};

/// A pointer that is down has come onto the object, or has come down on it.
struct IPointerEnter {
  virtual void OnPointerEnter(const PointerEvent& event) = 0;

 protected:
  ~IPointerEnter() = default;
};

/// A pointer that is down has moved off the object.
struct IPointerExit {
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~IPointerExit() = default;
};

/// A drag that belongs to an object above the pressed one takes the pointer from it: no click
/// follows.
struct IDrag {
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDrag() = default;
};

/// May let pointers pass through its object and all below it.
struct IRaycastFilter {
  virtual bool AcceptsPointer(Vec2 worldPoint) const = 0;

 protected:
  ~IRaycastFilter() = default;
};

}  // namespace tg
