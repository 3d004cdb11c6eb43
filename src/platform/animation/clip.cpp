/*
 * Turns the written fields of a clip into channels, each a curve for one property of one target,
 * and into events sorted by time. Clip::Read settles the model, the name and the length first,
 * since TimeOf divides by the length to get fractions from 0 to 1. It then hands each field that
 * keys something to ReadChannels, which calls ReadCurve once per property. NumberOf turns words
 * into numbers, and may add to the channel's names as it does.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <sstream>

namespace tg {
namespace {

/// A word of a scalar, or the key of an entry, read as a T with errors placed at `where`.
template <class T>
T Parse(std::string text, const Value& where) {
  Node node = Node::Scalar(std::move(text));
  node.PlaceAt(where.Source());
  return Value(node).As<T>();
}

std::vector<std::string> Words(const Value& value) {
  std::vector<std::string> words;
  std::istringstream text(value.Text());
  for (std::string word; text >> word;) words.push_back(word);
  // A blank value fails here, so callers may use the first word unchecked.
  if (words.empty()) value.Fail("expected a value");
  return words;
}

/// The properties that a field of a clip sets.
std::vector<Property> PropertiesOf(std::string_view field) {
  if (field == "scale") return {Property::scaleX, Property::scaleY};
  if (field == "color") return {Property::red, Property::green, Property::blue};
  const std::optional<Property> named = EnumNamed<Property>(field);
  // An empty result means that the field is no property; Clip::Read then takes a map for a target.
  return named ? std::vector{*named} : std::vector<Property>{};
}

bool IsStepped(Property property) {
  return property == Property::show || property == Property::sprite || property == Property::active;
}

// The length must be set and above 0 by now. Both ends of the clip are allowed; a key at 0.3 in a
// clip of 1.2 s gives 0.25.
float TimeOf(const Value& entry, const Clip& clip) {
  const float seconds = Parse<float>(entry.Key(), entry);
  if (seconds < 0 || seconds > clip.length) {
    entry.Fail("{} lies outside the clip, which is {} s long", seconds, clip.length);
  }
  return seconds / clip.length;
}

float NumberOf(const std::string& word, const Value& key, bool isColor, Channel& channel) {
  if (isColor) {
    const auto color = Parse<Color>(word, key);
    if (channel.property == Property::red) return color.r;
    return channel.property == Property::green ? color.g : color.b;
  }
  if (channel.property == Property::active) return Parse<bool>(word, key);
  if (!IsStepped(channel.property)) return Parse<float>(word, key);
  // The curve holds an index into the names: the third word gives 2. A repeated word is stored
  // again.
  channel.names.push_back(word);
  return static_cast<float>(channel.names.size() - 1);
}

Curve ReadWave(const Value& value) {
  const std::vector<std::string> words = Words(value);
  std::array<float, 4> numbers{0, 0, 0, 1};
  if (words.size() > numbers.size() + 1) value.Fail("expected wave SIZE [DELAY [CENTRE [CYCLES]]]");
  // Word 0 is "wave" itself. "wave 5 0.25" sets size 5 and delay 0.25, and leaves centre 0 and
  // cycles 1.
  for (size_t i = 1; i < words.size(); ++i) numbers[i - 1] = Parse<float>(words[i], value);
  const auto [size, delay, centre, cycles] = numbers;
  if (cycles <= 0) value.Fail("a wave needs more than 0 cycles");
  return Curve::Wave(size, delay, centre, cycles);
}

Curve ReadCurve(const Value& value, const Clip& clip, Channel& channel) {
  const bool stepped = IsStepped(channel.property);
  if (!stepped && value.IsScalar() && value.Text().starts_with("wave ")) return ReadWave(value);
  const std::vector<Value> written = value.IsMap() ? value.Entries() : value.OneOrMany();
  if (written.empty()) value.Fail("expected at least one key");
  // Listed steps each get an equal share of the clip; listed numbers reach to its very end.
  const float spacing = std::max<size_t>(1, written.size() - (stepped ? 0 : 1));
  std::vector<Curve::Key> keys;
  for (const Value& key : written) {
    const std::vector<std::string> words = Words(key);
    if (words.size() > 2) key.Fail("expected a value and at most an ease; is a comma missing?");
    // Three listed numbers fall at 0, 0.5 and 1, but three listed sprites at 0, 1/3 and 2/3, so
    // that the last is shown for a while too.
    const float time = value.IsMap() ? TimeOf(key, clip) : keys.size() / spacing;
    // Equal times are refused as well, since Gradient divides by the time between two keys.
    if (!keys.empty() && time <= keys.back().time) key.Fail("keys must be in order of time");
    const Ease ease = words.size() == 2 ? Parse<Ease>(words[1], key) : Ease::smooth;
    keys.push_back({time, NumberOf(words[0], key, value.Key() == "color", channel),
                    stepped ? Ease::jump : ease});
  }
  return {std::move(keys), clip.loop};
}

void ReadChannels(const Value& value, const std::string& target, Clip& clip) {
  const std::vector<Property> properties = PropertiesOf(value.Key());
  if (properties.empty()) value.Fail("a clip can't key '{}'", value.Key());
  for (const Property property : properties) {
    Channel channel{.target = target, .property = property, .source = &value.Source()};
    channel.curve = ReadCurve(value, clip, channel);
    // A later field replaces the channel that a model or an earlier field gave: `scaleX` after
    // `scale` changes only the one axis.
    std::erase_if(clip.channels, [&](const Channel& other) {
      return other.target == target && other.property == property;
    });
    clip.channels.push_back(std::move(channel));
  }
}

}  // namespace

void Clip::Read(Fields& fields, const std::function<const Clip*(std::string_view)>& find) {
  // This has to come first, because copying the model overwrites every member, the name included.
  if (const std::optional<Value> like = fields.Take("like")) {
    const Clip* model = find(like->Text());
    if (!model) like->Fail("there is no earlier clip '{}'", like->Text());
    *this = *model;
  }
  name = fields.Whole().Key();
  // Without a length of its own, the clip keeps the model's. Inherited keys are fractions, so they
  // stretch: one at 0.5 moves from 0.5 s to 1 s when the length goes from 1 to 2.
  fields.Optional("length", length);
  fields.Check(length > 0, "a clip needs a length");
  fields.Optional("loop", loop);
  if (const std::optional<Value> written = fields.Take("events")) {
    // Written events replace all those of the model instead of joining them.
    events.clear();
    for (const Value& entry : written->Entries()) {
      for (const Value& event : entry.OneOrMany()) {
        events.push_back({TimeOf(entry, *this), &event.Source()});
      }
    }
    // Stable, so that events at the same moment stay in the order in which they were written.
    std::ranges::stable_sort(events, {}, &Event::time);
  }
  for (const Value& entry : fields.Whole().Entries()) {
    if (!PropertiesOf(entry.Key()).empty()) {
      ReadChannels(entry, "", *this);
    } else if (entry.IsMap() && entry.Key() != "events") {
      for (const Value& keys : entry.Entries()) ReadChannels(keys, entry.Key(), *this);
    } else {
      continue;
    }
    fields.Skip(entry.Key());
  }
  fields.Finish();
}

}  // namespace tg
