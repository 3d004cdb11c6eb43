/*
 * Plays one frame in a fixed order: clock and input first, then the callbacks, then layout and
 * drawing, and last the end-of-frame work and the commit of preferences.
 */
#include "platform/engine/frame.h"

#include "platform/input/input.h"
#include "platform/input/pointers.h"
#include "platform/physics/trigger.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/canvas.h"

namespace tg {

void RunFrame(double realSeconds, const std::function<void()>& draw) {
  Scheduler& scheduler = PerRun<Scheduler>();
  Clock::Advance(realSeconds);
  scheduler.BeginFrame();
  Input::BeginFrame();
  Scene::RunStartHooks();
  Pointers::Dispatch();

  Scene::RunCallbacks(kFramePhase);
  scheduler.ResumeDue();
  Scene::RunCallbacks(kAnimatePhase);
  Scene::RunCallbacks(kLatePhase);
  Trigger::NotifyAll();

  // Runs again so that start hooks added during the callbacks come before layout and drawing.
  Scene::RunStartHooks();
  Canvas::LayOutAll();
  if (draw) draw();

  scheduler.ResumeAtEndOfFrame();
  Scene::FinishFrame();
  PerRun<Preferences>().Commit();
}

void EndRun() {
  Scene::Clear();
  ReleaseRunState();
}

}  // namespace tg
