/*
 * Drives a component's life: creation once, enabling and disabling as its liveness changes, and
 * the routines it owns as tasks. Object calls Create before UpdateLiveness, since a component that
 * is not created can't go live.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace tg {
namespace {

Routine IECall(Seconds wait, std::function<void()> call) {
  co_await wait;
  call();
}

}  // namespace

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool value) {
  enabled = value;
  UpdateLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->IsActiveInScene()) return {};
  Task* task = tasks.emplace_back(std::make_unique<Task>(*this, std::move(routine))).get();
  // Taken before the routine runs: it may call StopRoutines, after which `task` may no longer be
  // valid.
  const RoutineHandle handle(task);
  task->Resume();
  return handle;
}

RoutineHandle Component::Restart(Routine routine) {
  StopRoutines();
  return StartRoutine(std::move(routine));
}

void Component::StopRoutines() {
  // From the back, since a task that stops leaves the list.
  for (size_t i = tasks.size(); i-- > 0;) {
    // One stop may remove several tasks, so the index is checked again.
    if (i < tasks.size()) tasks[i]->Stop();
  }
}

RoutineHandle Component::After(float seconds, std::function<void()> call, Time time) {
  return StartRoutine(IECall(Seconds(seconds, time), std::move(call)));
}

void Component::Create() {
  if (created || !owner->IsActiveInScene()) return;
  // Set before the hook, so that a hook which leads back here doesn't run twice.
  created = true;
  OnCreate();
}

void Component::UpdateLiveness() {
  const bool shouldLive = created && enabled && owner->IsActiveInScene();
  if (live == shouldLive) return;
  live = shouldLive;
  if (live) {
    PerRun<Scene>().Enlist(*this);
    OnEnable();
  } else {
    PerRun<Scene>().Dismiss(*this);
    OnDisable();
  }
}

}  // namespace tg
