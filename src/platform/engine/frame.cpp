#include "platform/engine/frame.h"

#include "platform/physics/trigger.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace tg {

void RunFrame(double realSeconds, const std::function<void()>& draw) {
  Scheduler& scheduler = PerRun<Scheduler>();
  Clock::Advance(realSeconds);
  scheduler.BeginFrame();

  Scene::RunCallbacks(kFramePhase);
  scheduler.ResumeDue();
  Scene::RunCallbacks(kAnimatePhase);
  Scene::RunCallbacks(kLatePhase);
  Trigger::NotifyAll();

  Scene::RunStartHooks();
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
