#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace tg {

/// A field that names a state of the nearest animator, and is checked when the content loads.
struct StateName : std::string {
  using std::string::string;
};

void Read(const Value& value, StateName& name);

/// A call that an animator makes when a clip passes a moment.
struct AnimationEvent {
  float time = 0;        ///< From 0, the clip's start, to 1, its end.
  std::string function;  ///< The name of the action that it calls.
  std::function<void()> call;
};

/// A clip as a state of an animator.
struct AnimatorState {
  const std::string& Name() const { return clip.name; }

  Clip clip;
  std::vector<AnimationEvent> events;
  StateName next;     ///< The state that follows when it ends.
  bool hide = false;  ///< Whether its end deactivates the object.
};

/// What one layer of an animator is playing.
struct AnimatorStateInfo {
  std::string_view name;     ///< Empty when it plays nothing.
  float length = 0;          ///< In seconds.
  float normalizedTime = 0;  ///< In lengths of the clip: 1 or more once it has finished.
};

/// Plays keyframed clips on its object and that object's descendants. A higher layer wins where two
/// key the same thing, and what nothing keys goes back to rest. See docs/rigs.md.
class Animator : public Component {
 public:
  static constexpr int kLayers = 3;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

  /// Shows the state at once, `from` a fraction of its length; earlier events are not raised. On an
  /// inactive object it waits, and takes the place of the starting state.
  void Play(std::string_view state, int layer = 0, float from = 0);
  /// Starts the state and blends into it over so many seconds.
  void CrossFade(std::string_view state, float seconds, int layer = 0);

  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetFloat(std::string_view name, float value);
  /// Holds until a transition has used it.
  void SetTrigger(std::string_view name);

  AnimatorStateInfo Current(int layer = 0) const;
  float Duration(std::string_view state) const { return Require(state).clip.length; }
  std::span<const AnimatorState> States() const { return states; }
  /// Adds an event to this animator's copy of the clip, after any others at the same moment.
  void AddEvent(std::string_view state, AnimationEvent event);

  float speed = 1;
  Time time = Time::game;

 private:
  friend void Read(const Value& value, StateName& name);

  struct Playing {
    const AnimatorState* state = nullptr;
    float time = 0;  ///< From 0 to 1 within the present round.
    int rounds = 0;
  };

  struct Layer {
    Playing now, before;
    float fade = 0, fadeLeft = 0;
    size_t nextEvent = 0;
    int plays = 0;  ///< Tells whether an event has started something else.
  };

  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  struct Transition {
    void Describe(Fields& fields);
    bool Holds(float value) const;

    StateName from, to;
    std::string parameter;
    char test = '>';
    float limit = 0, fade = 0;
    int layer = 0;
  };

  void ReadStates(Fields& fields);
  void ReadState(const Value& value);
  void Bind(Channel& channel);
  void CheckName(const Value& name) const;
  const AnimatorState* Find(std::string_view state) const;
  const AnimatorState& Require(std::string_view state) const;
  void Begin(Layer& layer, std::string_view state, float from, float fade);
  void TakeTransition(int index);
  void Advance(Layer& layer, float seconds);
  void Pose();

  std::vector<AnimatorState> states;
  std::vector<AnimatedProperty> properties;
  std::vector<StateName> start;  ///< By layer.
  float phase = 0;
  std::vector<Transition> transitions;
  std::map<std::string, Parameter, std::less<>> parameters;
  std::array<Layer, kLayers> layers;
  bool moved = false;
  NameChecks checks;
};

}  // namespace tg
