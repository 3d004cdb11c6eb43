#pragma once

#include <vector>

#include "platform/input/pointer_event.h"

namespace tg {

struct Touch;

/// Turns the frame's touches into pointer events.
class Pointers {
 public:
  static void Dispatch();

  /// What lies under a point of the screen, topmost first: the interface, then those colliders of
  /// the world that take pointers.
  static std::vector<Object*> RaycastAll(Vec2 screenPoint);
  /// The first of those, or null.
  static Object* Raycast(Vec2 screenPoint);
  static std::vector<Object*> RaycastInterface(Vec2 screenPoint);

 private:
  struct Pointer {
    PointerEvent event;
    LifeHandle pressed, clicked, dragged, entered;
  };

  void Press(const Touch& touch);
  static void Move(Pointer& pointer, Vec2 position);
  static void Hover(Pointer& pointer);
  static void Release(const Pointer& pointer);

  std::vector<Pointer> pointers;
};

}  // namespace tg
