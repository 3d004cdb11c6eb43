#include "platform/scene/scene.h"

#include "platform/base/freed_memory.h"
#include "platform/scene/template.h"

namespace tg {

Scene::Scene() { root.isRoot = root.activeInScene = true; }

void Scene::LoadNow(std::string name) {
  Scene& scene = Get();
  const Template& source = Template::OfScene(name);
  scene.next.reset();
  scene.DestroyTopObjects(true);
  if (!scene.name.empty()) scene.unloaded();
  ReturnFreedMemory();
  scene.name = std::move(name);
  source.Instantiate();
}

void Scene::RunStartHooks() {
  auto& starting = Get().starting;
  // By index, since a start hook may enable more components.
  for (size_t i = 0; i < starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = starting[i];
    if (!component || !component->live || component->started) continue;
    component->started = true;
    component->OnStart();
  }
  starting.clear();
}

void Scene::RunCallbacks(Phase phase) {
  RunStartHooks();
  constexpr std::array kCallbacks{&Component::OnFrame, &Component::OnAnimate,
                                  &Component::OnLateFrame};
  auto& list = Get().callbacks[phase];
  // Gaps close as the calls go, so that each component is fetched once a frame. A crowd's
  // components lie in slabs by class, but in the order that they were made, which after a while of
  // pooling is not the order of the list. So each is fetched a few calls ahead of its own: its
  // first two lines, since a class's own fields begin past the base's, and a little later, when its
  // first line is there to tell its class, the next two of a larger one, and the object that it
  // belongs to, whose place most calls read, and what its class says that its call will read of
  // other components. One that a call enlists is first called in the next frame.
  constexpr size_t kAhead = 8, kCacheLine = 64;
  const size_t listed = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < listed; ++i) {
    if (i + kAhead < listed) {
      if (const auto* const ahead = reinterpret_cast<const char*>(list[i + kAhead])) {
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + kCacheLine);
      }
    }
    if (i + kAhead / 2 < listed) {
      if (const Component* const near = list[i + kAhead / 2]) {
        const auto* const start = reinterpret_cast<const char*>(near);
        if (near->type->bytes > 2 * kCacheLine) __builtin_prefetch(start + 2 * kCacheLine);
        if (near->type->bytes > 3 * kCacheLine) __builtin_prefetch(start + 3 * kCacheLine);
        __builtin_prefetch(near->owner);
        if (near->type->fetchAhead) near->type->fetchAhead(*near);
      }
    }
    Component* const component = list[i];
    if (!component) continue;
    if (kept != i) {
      component->placeInPhase[phase] = kept;
      list[kept] = component;
    }
    ++kept;
    (component->*kCallbacks[phase])();
  }
  for (size_t i = listed; i < list.size(); ++i) {
    if (Component* const component = list[i]) {
      component->placeInPhase[phase] = kept;
      list[kept++] = component;
    }
  }
  list.resize(kept);
}

void Scene::FinishFrame() {
  Scene& scene = Get();
  scene.DestroyDoomed();
  if (scene.next) LoadNow(*scene.next);
}

void Scene::Clear() { Get().DestroyTopObjects(false); }

void Scene::Enlist(Component& component) {
  if (!component.started) starting.emplace_back(&component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!component.type->runsIn[phase]) continue;
    component.placeInPhase[phase] = callbacks[phase].size();
    callbacks[phase].push_back(&component);
  }
}

void Scene::Dismiss(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.type->runsIn[phase]) callbacks[phase][component.placeInPhase[phase]] = nullptr;
  }
}

// All objects of a batch hear of their end before any is freed, so their hooks may still use one
// another.
void Scene::DestroyDoomed() {
  while (!doomed.empty()) {
    const std::vector<Handle<Object>> batch = std::exchange(doomed, {});
    for (Object* object : batch) {
      if (object) object->SetActive(false);
    }
    for (Object* object : batch) {
      if (!object) continue;
      for (Component* component : object->AllInChildren<Component>()) {
        if (std::exchange(component->created, false)) component->OnDestroy();
      }
    }
    for (Object* object : batch) {
      if (!object) continue;
      object->SetActive(false);  // A hook may have switched it on again.
      object->Detach();
    }
  }
}

void Scene::DestroyTopObjects(bool keepPersistent) {
  // Again, until the hooks have stopped making new objects.
  while (true) {
    for (const auto& object : root.children) {
      if (!keepPersistent || !object->persistent) object->Destroy();
    }
    if (doomed.empty()) return;
    DestroyDoomed();
  }
}

}  // namespace tg
