#pragma once

#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/scene/actions.h"

namespace tg {

/// Drives the animator of its object by animation name, and reports when any of its clips starts,
/// completes or raises a named event. A looping clip starts and completes every round.
class RigAnimation : public Component {
 public:
  using TrackEntryEventDelegate = Signal<std::string_view, std::string_view>;
  using TrackEntryAnimationDelegate = Signal<std::string_view>;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// `mixDuration` is a fraction of the animation's length.
  AnimatorStateInfo SetAnimation(int layer, std::string_view animationName, float mixDuration);
  void SetBool(std::string_view id, bool value) { Anim().SetBool(id, value); }
  void SetFloat(std::string_view id, float value) { Anim().SetFloat(id, value); }
  void SetTrigger(std::string_view id) { Anim().SetTrigger(id); }
  void SetSpeed(float value) { Anim().speed = value; }
  bool IsAnimationCurrent(int layer, std::string_view animationName) const;

  /// What a clip calls, as in `events: {0.4: RigAnimation.OnEvent hit}`.
  void OnEvent(const std::string& eventName) { Event(Anim().Current().name, eventName); }
  void OnComplete(const std::string& animationName) { Complete(animationName); }
  using Component::OnStart;
  void OnStart(const std::string& animationName) { Start(animationName); }

  static bool HasEvent(const AnimatorState& clip, std::string_view functionName);

  /// The animation's name and the event's.
  TrackEntryEventDelegate Event;
  TrackEntryAnimationDelegate Complete, Start;

 private:
  // Looked up on use, so that it does not matter which component of the object is created first.
  Animator& Anim() const { return *Require<Animator>(); }
};

/// Passes the reports of its object's `RigAnimation` on to actions wired in the content. An action
/// takes one text: `onEvent` hands it the event's name, the others the animation's.
class RigAnimationTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  Actions onEvent, onStart, onComplete;
};

}  // namespace tg
