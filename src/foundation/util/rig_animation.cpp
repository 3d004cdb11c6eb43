/*
 * Gives the clips of the object's animator an event at their start and one at their end, and
 * forwards the reports to actions wired in the content. A clip's event calls one of the On
 * methods, which raises a signal; RigAnimationTrigger listens to the signals and runs its actions.
 * The events are added once, on creation, to the states that the animator has by then.
 */
#include "foundation/util/rig_animation.h"

#include <algorithm>

namespace tg {

void RigAnimation::Describe(Fields& fields) {
  fields.Check(Get<Animator>(), "a RigAnimation needs an Animator on its object");
  fields.Action("OnEvent", this, &RigAnimation::OnEvent);
  fields.Action("OnComplete", this, &RigAnimation::OnComplete);
  fields.Action<std::string>("OnStart", [this](const std::string& name) { OnStart(name); });
}

void RigAnimation::OnCreate() {
  for (const AnimatorState& clip : Anim().States()) {
    const std::string& name = clip.Name();
    // A clip that already calls OnComplete keeps its own event, or its end would be reported
    // twice.
    if (!HasEvent(clip, "OnComplete")) {
      // Event times are fractions of the clip, so 1 is its end and 0 its start.
      Anim().AddEvent(name, {1, "OnComplete", [this, &name] { OnComplete(name); }});
    }
    if (!HasEvent(clip, "OnStart")) {
      Anim().AddEvent(name, {0, "OnStart", [this, &name] { OnStart(name); }});
    }
  }
}

AnimatorStateInfo RigAnimation::SetAnimation(int layer, std::string_view animationName,
                                             float mixDuration) {
  // The animator fades in seconds: a mixDuration of 0.25 on a clip of 2 seconds gives 0.5.
  Anim().CrossFade(animationName, mixDuration * Anim().Duration(animationName), layer);
  return Anim().Current(layer);
}

bool RigAnimation::IsAnimationCurrent(int layer, std::string_view animationName) const {
  return Anim().Current(layer).name == animationName;
}

bool RigAnimation::HasEvent(const AnimatorState& clip, std::string_view functionName) {
  return std::ranges::count(clip.events, functionName, &AnimationEvent::function) > 0;
}

void RigAnimationTrigger::Describe(Fields& fields) {
  fields.Check(Get<RigAnimation>(), "a RigAnimationTrigger needs a RigAnimation on its object");
  fields.Optional("onEvent", onEvent);
  fields.Optional("onStart", onStart);
  fields.Optional("onComplete", onComplete);
}

void RigAnimationTrigger::OnCreate() {
  auto* rigAnimation = Require<RigAnimation>();
  rigAnimation->Event.Add(
      this, [this](std::string_view, std::string_view event) { onEvent(std::string(event)); });
  rigAnimation->Start.Add(this, [this](std::string_view name) { onStart(std::string(name)); });
  rigAnimation->Complete.Add(this,
                             [this](std::string_view name) { onComplete(std::string(name)); });
}

}  // namespace tg
