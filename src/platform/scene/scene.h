#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// Owns every object and runs their hooks. One scene file is loaded at a time; what is made while
/// it is loaded goes with it, unless kept across scenes.
class Scene {
 public:
  Scene();

  /// The invisible parent of the objects at the top.
  static Object& Root() { return Get().root; }
  static const std::string& Name() { return Get().name; }

  /// Replaces the scene by content/scenes/<name>.yaml at the end of the frame.
  static void Load(std::string name) { Get().next = std::move(name); }
  /// The same at once, for use between frames.
  static void LoadNow(std::string name);

  /// Raised when the old scene's objects are gone, before the new one's are made.
  static Signal<>& Unloaded() { return Get().unloaded; }

  // The scene's share of a frame.
  static void RunStartHooks();
  static void RunCallbacks(Phase phase);
  static void FinishFrame();

  /// Destroys every object, also those kept across scenes.
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  static Scene& Get() { return PerRun<Scene>(); }

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void DestroyDoomed();
  void DestroyTopObjects(bool keepPersistent);

  Object root{""};
  std::string name;
  std::optional<std::string> next;
  Signal<> unloaded;
  std::vector<Handle<Component>> starting;
  /// In the order they were enabled, with gaps where some have been disabled since.
  std::array<std::vector<Component*>, kPhaseCount> callbacks;
  std::vector<Handle<Object>> doomed;
  /// A stack of the components whose objects are being switched on or off.
  std::vector<Component*> affected;
};

}  // namespace tg
