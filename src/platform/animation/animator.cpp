/*
 * Plays named states on several layers and poses the objects that their clips animate. Reading
 * binds each channel to a shared entry in `properties`. Each frame, OnAnimate lets every layer
 * take a transition and advance, which fires the events it passes, and then poses once if
 * something moved. Events can start other states or switch the object off in the middle of this,
 * so the code checks for both after calling them.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/assets.h"
#include "platform/scene/actions.h"

namespace tg {
namespace {

/// The "Action" of "Object:Component.Action argument".
std::string FunctionOf(std::string_view action) {
  // The argument is cut off first, since it may hold a full stop itself:
  // "Hero:RigAnimation.OnEvent hit.big" gives "OnEvent". Without a full stop, rfind's npos plus 1
  // wraps to 0 and the whole word is kept.
  action = action.substr(0, action.find(' '));
  return std::string(action.substr(action.rfind('.') + 1));
}

}  // namespace

void Read(const Value& value, StateName& name) {
  name.assign(value.Text());
  auto* animator = value.Context().InChildren<Animator>();
  if (!animator) animator = value.Context().InParents<Animator>();
  if (!animator) value.Fail("there is no Animator to play '{}'", value.Text());
  // The animator's states may not all be read yet, as when a clip's event names a later clip, so
  // the name goes through `checks`.
  animator->checks.Ask(value, [&](const Value& asked) { animator->CheckName(asked); });
}

void Animator::Transition::Describe(Fields& fields) {
  fields.Optional("from", from);
  fields.Required("to", to);
  fields.Optional("fade", fade);
  fields.Optional("layer", layer);
  fields.Check(layer >= 0 && layer < kLayers, "there is no such layer");
  std::string when;
  fields.Required("when", when);
  std::istringstream words(when);
  // "Speed > 2" gives the parameter Speed, the test '>' and the limit 2. A name alone, or after
  // "not", leaves the limit at its initial value.
  words >> parameter;
  if (parameter == "not") {
    test = '=';
    words >> parameter;
  } else if (words >> test) {
    fields.Check((test == '<' || test == '>') && words >> limit,
                 "expected NAME, not NAME, NAME > NUMBER or NAME < NUMBER");
  }
}

bool Animator::Transition::Holds(float value) const {
  if (test == '=') return value == limit;
  return test == '<' ? value < limit : value > limit;
}

void Animator::Describe(Fields& fields) {
  fields.Action<std::string>("Play", [this](const std::string& state) { Play(state); });
  fields.Action<std::string>("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
  if (!fields.IsReading()) return;
  // Shared files are read first, so that the object's own states replace shared ones of the same
  // name, and its own start list replaces theirs.
  if (const std::optional<Value> use = fields.Take("use")) {
    for (const Value& name : use->OneOrMany()) {
      const std::string file = "animations/" + name.Text();
      if (!HasContent(file)) name.Fail("there are no animations '{}'", name.Text());
      Fields shared{Value(LoadContent(file), &Owner())};
      ReadStates(shared);
      shared.Finish();
    }
  }
  ReadStates(fields);
  checks.Ready([this](const Value& name) { CheckName(name); });
}

void Animator::ReadStates(Fields& fields) {
  if (const std::optional<Value> clips = fields.Take("clips")) {
    for (const Value& clip : clips->Entries()) ReadState(clip);
  }
  if (const std::optional<Value> names = fields.Take("start")) {
    start.clear();
    for (const Value& name : names->OneOrMany()) start.push_back(name.As<StateName>());
    // Entry i starts on layer i, and OnEnable indexes the layers without a further check.
    fields.Check(start.size() <= kLayers, "there are more starting states than layers");
  }
  fields.Optional("transitions", transitions);
  fields.Optional("phase", phase);
  fields.Optional("speed", speed);
  fields.Optional("time", time);
}

void Animator::ReadState(const Value& value) {
  AnimatorState state;
  Fields fields(value);
  fields.Optional("next", state.next);
  fields.Optional("hide", state.hide);
  // Only states read so far can be found, so a clip must come after the one it refers to.
  state.clip.Read(fields, [this](std::string_view name) {
    const AnimatorState* model = Find(name);
    return model ? &model->clip : nullptr;
  });
  for (Channel& channel : state.clip.channels) Bind(channel);
  for (const Clip::Event& event : state.clip.events) {
    const Value action(*event.source, &Owner());
    state.events.push_back({event.time, FunctionOf(action.Text()), action.As<Actions>()});
  }
  // Names stay unique, so Find has one answer. Layers hold pointers into `states`, so the list
  // must not change while one of them plays.
  std::erase_if(states, [&](const AnimatorState& other) { return other.Name() == state.Name(); });
  states.push_back(std::move(state));
}

void Animator::Bind(Channel& channel) {
  const Value where(*channel.source);
  Object* target = channel.target.empty() ? &Owner() : Owner().Find(channel.target);
  if (!target) where.Fail("there is no object '{}' under '{}'", channel.target, Owner().Path());
  const auto known = std::ranges::find_if(
      properties, [&](const auto& property) { return property.Is(*target, channel.property); });
  // For a new property this is the old size, which is the place it is about to get. It is worked
  // out first because emplace_back invalidates `known`, and channels keep an index because the
  // list may move as it grows.
  channel.index = static_cast<int>(known - properties.begin());
  if (known == properties.end()) properties.emplace_back(*target, channel.property, where);
  properties[channel.index].AddSprites(channel);
}

void Animator::CheckName(const Value& name) const {
  if (!Find(name.Text())) name.Fail("'{}' has no state '{}'", Owner().Name(), name.Text());
}

const AnimatorState* Animator::Find(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimatorState::Name);
  return found == states.end() ? nullptr : &*found;
}

const AnimatorState& Animator::Require(std::string_view state) const {
  const AnimatorState* found = Find(state);
  if (!found) Fail("the animator of {} has no state '{}'", Owner().Path(), state);
  return *found;
}

void Animator::OnEnable() {
  for (size_t i = 0; i < start.size(); ++i) {
    // A state that was begun while the object was off is kept.
    if (!layers[i].now.state) Begin(layers[i], start[i], phase, 0);
  }
  Pose();
}

void Animator::OnDisable() {
  // The count of plays goes on rising instead of restarting, so that an Advance whose event
  // switched the object off notices it.
  for (Layer& layer : layers) layer = {.plays = layer.plays + 1};
}

void Animator::Play(std::string_view state, int layer, float from) {
  Begin(layers.at(layer), state, from, 0);
  if (IsLive()) Pose();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  Begin(layers.at(layer), state, 0, seconds);
  if (IsLive()) Pose();
}

void Animator::Begin(Layer& layer, std::string_view name, float from, float fade) {
  const AnimatorState& state = Require(name);
  from = std::clamp(from, 0.f, 1.f);
  // Events before the starting point are skipped, but one exactly on it still fires: from 0.5,
  // with events at 0.2, 0.5 and 0.9, the next is the second.
  const auto firstEvent = std::ranges::lower_bound(state.events, from, {}, &AnimationEvent::time);
  // The old state is kept as `before` and no longer advances, so a fade leaves from a still pose.
  layer = {.now = {&state, from},
           .before = layer.now,
           .fade = fade,
           .fadeLeft = fade,
           .nextEvent = static_cast<size_t>(firstEvent - state.events.begin()),
           .plays = layer.plays + 1};
  moved = true;
}

void Animator::SetFloat(std::string_view name, float value) {
  parameters[std::string(name)] = {value, false};
}

// Stays set until a transition uses it up.
void Animator::SetTrigger(std::string_view name) { parameters[std::string(name)] = {1, true}; }

AnimatorStateInfo Animator::Current(int layer) const {
  const Playing& now = layers.at(layer).now;
  if (!now.state) return {};
  const Clip& clip = now.state->clip;
  // A loop a quarter into its third round gives 2.25. A clip that doesn't loop stays at 1 once it
  // is over; adding its finished round would give 2.
  return {clip.name, clip.length, clip.loop ? now.rounds + now.time : now.time};
}

void Animator::AddEvent(std::string_view name, AnimationEvent event) {
  AnimatorState& state = states[&Require(name) - states.data()];
  // Events at the same time keep the order in which they were added.
  const auto place = std::ranges::upper_bound(state.events, event.time, {}, &AnimationEvent::time);
  for (Layer& layer : layers) {
    // `nextEvent` must go on naming the same event after the insertion, and a time already passed
    // must not fire late. With time at 0.6 and events at 0.3 and 0.9, adding one at 0.5 moves the
    // index from 1 to 2. One added at exactly the current time can still fire.
    const bool passed = std::cmp_less(place - state.events.begin(), layer.nextEvent);
    if (layer.now.state == &state && (passed || event.time < layer.now.time)) ++layer.nextEvent;
  }
  state.events.insert(place, std::move(event));
}

void Animator::OnAnimate() {
  const float seconds = Clock::Step(time) * speed;
  for (int i = 0; i < kLayers && IsLive(); ++i) {
    TakeTransition(i);
    // Transitions are taken even while time stands still; only the advance needs time to pass.
    if (layers[i].now.state && seconds > 0) Advance(layers[i], seconds);
  }
  if (moved && IsLive()) Pose();
}

void Animator::TakeTransition(int index) {
  // The first transition that fits wins, so their order is their priority, and a layer takes at
  // most one each frame.
  for (const Transition& transition : transitions) {
    if (transition.layer != index) continue;
    Parameter& parameter = parameters[transition.parameter];
    const std::string_view current = Current(index).name;
    // Without a `from`, the transition applies in any state. A lasting condition must not restart
    // `to` each frame while it is playing, but a trigger may, since it is used up.
    const bool leaves = transition.from.empty() ? current != transition.to || parameter.isTrigger
                                                : current == transition.from;
    if (!leaves || !transition.Holds(parameter.value)) continue;
    if (parameter.isTrigger) parameter = {};
    return Begin(layers[index], transition.to, 0, transition.fade);
  }
}

void Animator::Advance(Layer& layer, float seconds) {
  // Tested before the fade is shortened, so that the frame in which it ends is posed too.
  moved |= layer.fadeLeft > 0;
  layer.fadeLeft = std::max(0.f, layer.fadeLeft - seconds);
  Playing& now = layer.now;
  while (now.state->clip.loop || now.rounds == 0) {
    const AnimatorState& state = *now.state;
    // Time within a clip is a fraction: half a second of a 2 second clip adds 0.25.
    const float reached = now.time + seconds / state.clip.length;
    now.time = std::min(reached, 1.f);
    moved = true;
    const int plays = layer.plays;
    while (layer.nextEvent < state.events.size() &&
           state.events[layer.nextEvent].time <= now.time) {
      // A copy, since the call may add events.
      const std::function<void()> call = state.events[layer.nextEvent++].call;
      call();
      // The event began another state or switched the object off, so `state` no longer belongs to
      // this layer and the rest of the step is dropped.
      if (layer.plays != plays) return;
    }
    if (reached < 1) return;
    // What is left carries over into the next round or state: 0.5 seconds from 0.9 of a 2 second
    // clip reach 1.15, which leaves 0.3 seconds.
    seconds = (reached - 1) * state.clip.length;
    ++now.rounds;
    if (state.hide) {
      // The last pose is applied now, because OnAnimate doesn't pose an object that is off.
      Pose();
      return Owner().SetActive(false);
    }
    if (!state.next.empty()) {
      // `now` refers to the layer's own field, so the loop goes on with the new state and the
      // remaining time.
      Begin(layer, state.next, 0, 0);
    } else if (state.clip.loop) {
      now.time = 0;
      layer.nextEvent = 0;
    }
  }
}

void Animator::Pose() {
  moved = false;
  const auto sample = [this](const Playing& playing, float AnimatedProperty::*into) {
    if (!playing.state) return;
    for (const Channel& channel : playing.state->clip.channels) {
      AnimatedProperty& property = properties[channel.index];
      property.*into = property.Resolve(channel, playing.time);
    }
  };
  // Everything starts from rest, so a property that no playing clip drives returns there. Later
  // layers then overwrite earlier ones, and only the final value reaches the object.
  for (AnimatedProperty& property : properties) property.Begin();
  for (const Layer& layer : layers) {
    if (layer.fadeLeft <= 0) {
      sample(layer.now, &AnimatedProperty::value);
      continue;
    }
    // A property that the old state doesn't animate fades from what the layers below gave it.
    for (AnimatedProperty& property : properties) property.fadingFrom = property.value;
    sample(layer.before, &AnimatedProperty::fadingFrom);
    sample(layer.now, &AnimatedProperty::value);
    for (AnimatedProperty& property : properties) {
      if (!property.Blends()) continue;
      // The weight is that of the old pose: with 0.1 of 0.4 seconds left it is 0.25, so going from
      // 20 to 10 shows 12.5. Properties that don't blend have already switched to the new state.
      property.value = std::lerp(property.value, property.fadingFrom, layer.fadeLeft / layer.fade);
    }
  }
  for (AnimatedProperty& property : properties) property.Commit();
}

}  // namespace tg
