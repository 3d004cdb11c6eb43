#pragma once

#include <optional>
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

  /// From now on pointers find only what is within `object`, and nothing at all if that is null.
  static void Confine(Object* object) { PerRun<Pointers>().confinement = object; }
  static void Unconfine() { PerRun<Pointers>().confinement.reset(); }

 private:
  struct Pointer {
    PointerEvent event;
    LifeHandle pressed, clicked, dragged, entered;
  };

  void Press(const Touch& touch);
  static void Move(Pointer& pointer, Vec2 position);
  static void Hover(Pointer& pointer);
  static void Release(const Pointer& pointer);

  static std::vector<Object*> Confined(std::vector<Object*> hits);

  std::vector<Pointer> pointers;
  std::optional<Handle<Object>> confinement;
};

}  // namespace tg
