/*
 * Reads YAML sound recipes into SoundRecipe values, each holding either the text of a score or a
 * list of layers. A Mapping wraps each YAML mapping and records the names that were asked for, so
 * Finish can reject the rest and has to come after the last read. Faults travel as YAML exceptions
 * with a position, which ReadSoundRecipes turns into messages with file and line.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/bakery.h"

namespace tg {
namespace {

constexpr float kSynthDecay = 40;
constexpr int kOrchestraKit = 48;

/// Reads the fields of a mapping, and objects to those that nobody asked for.
class Mapping {
 public:
  explicit Mapping(const YAML::Node& node) : node(node) { Check(node.IsMap(), "expected fields"); }

  // The name counts as known even if the field is absent, and `value` then keeps its default.
  template <class T>
  bool Optional(const std::string& name, T& value) {
    known.insert(name);
    if (!node[name]) return false;
    value = node[name].as<T>();
    return true;
  }

  template <class T>
  void Required(const std::string& name, T& value) {
    Check(Optional(name, value), "missing field " + name);
  }

  // Reports the start of the mapping, not the line of a single field.
  void Check(bool holds, const std::string& message) const {
    if (!holds) throw YAML::Exception(node.Mark(), message);
  }

  void Finish() const {
    for (const auto& field : node) {
      if (known.contains(field.first.Scalar())) continue;
      throw YAML::Exception(field.first.Mark(), "unknown field " + field.first.Scalar());
    }
  }

 private:
  // Being const, it answers a lookup of an absent field with an undefined node and is not changed
  // by it.
  const YAML::Node node;
  std::set<std::string> known;
};

// Every frequency must lie strictly between zero and half the sample rate, and an empty list
// fails.
bool AreFrequencies(const std::vector<float>& hertz) {
  return !hertz.empty() &&
         std::ranges::all_of(hertz, [](float f) { return f > 0 && f < kSampleRate / 2.f; });
}

// Notes are counted in sixteenths and the tempo in quarters, so C16 is a whole note: 2 seconds at
// tempo 120.
std::string Phrase(int tempo, const std::string& setup, const std::string& notes) {
  return fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI nobeataccents\n{}\n!ff!{}|\n",
                     tempo, setup, notes);
}

// The first source found wins. The others are then never asked for, so a layer with both synth and
// notes fails in Finish. This must run before the envelope fields are read, since it sets defaults
// that they may replace.
void ReadSource(Mapping& fields, SoundLayer& layer) {
  std::string notes;
  int drum = 0, tempo = 120;
  if (fields.Optional("synth", layer.synth)) {
    fields.Optional("wide", layer.wide);
    layer.decay = kSynthDecay;
  } else if (fields.Optional("notes", notes)) {
    int instrument = 0;
    fields.Required("instrument", instrument);
    fields.Optional("tempo", tempo);
    layer.abc = Phrase(tempo, fmt::format("%%MIDI program {}", instrument), notes);
  } else if (fields.Optional("drum", drum)) {
    // The drum map lets the note C sound the chosen drum, so the phrase is the same for all drums.
    layer.abc = Phrase(tempo,
                       fmt::format("%%MIDI channel 10\n%%MIDI program {}\n%%MIDI drummap C {}",
                                   kOrchestraKit, drum),
                       "C16");
  } else {
    Voice& voice = layer.voice.emplace();
    // Asks with Optional so that the message can list every possible source instead of a missing
    // voice.
    fields.Check(fields.Optional("voice", voice.letters) && !voice.letters.empty(),
                 "a layer needs synth, notes, drum or voice");
    fields.Required("seconds", voice.seconds);
    fields.Required("pitch", voice.pitch);
    fields.Optional("size", voice.size);
    fields.Optional("rough", voice.rough);
    fields.Optional("breath", voice.breath);
    fields.Check(AreFrequencies(voice.pitch), "pitch is a list of frequencies");
    layer.attack = 0.015f;
    // A voice of 0.6 seconds fades over its last 0.2, unless the layer gives its own release.
    layer.release = voice.seconds / 3;
  }
}

SoundLayer ReadLayer(const YAML::Node& node) {
  Mapping fields(node);
  SoundLayer layer;
  ReadSource(fields, layer);
  if (fields.Optional("sweep", layer.sweep)) {
    fields.Check(AreFrequencies(layer.sweep), "sweep is a list of frequencies");
    fields.Optional("sharpness", layer.sharpness);
  }
  fields.Optional("then", layer.then);
  fields.Optional("seconds", layer.seconds);
  fields.Optional("attack", layer.attack);
  fields.Optional("decay", layer.decay);
  fields.Optional("release", layer.release);
  fields.Optional("gain", layer.gain);
  // A single number replaces the one default element; a list replaces the whole vector.
  if (node["at"] && node["at"].IsScalar()) {
    fields.Required("at", layer.at.front());
  } else {
    fields.Optional("at", layer.at);
  }
  // `over` is required with `times` and rejected as unknown without it.
  if (fields.Optional("times", layer.times)) fields.Required("over", layer.over);
  fields.Optional("vary", layer.vary);
  fields.Optional("fading", layer.fading);
  fields.Finish();
  return layer;
}

SoundRecipe ReadRecipe(const YAML::Node& node, const fs::path& folder) {
  Mapping fields(node);
  SoundRecipe recipe;
  fields.Required("level", recipe.level);
  fields.Optional("loop", recipe.loop);
  fields.Optional("then", recipe.then);
  fields.Optional("reverb", recipe.reverb);
  // The path is relative to the recipe file. A recipe with a score may have neither `layers` nor
  // `seconds`, and one with layers may give `seconds` only if it loops.
  if (std::string score; fields.Optional("score", score)) {
    fields.Check(fs::exists(folder / score), "no such score: " + score);
    recipe.score = ReadBytes(folder / score);
  } else {
    std::vector<YAML::Node> layers;
    fields.Required("layers", layers);
    for (const YAML::Node& layer : layers) recipe.layers.push_back(ReadLayer(layer));
    if (recipe.loop) fields.Required("seconds", recipe.seconds);
  }
  fields.Finish();
  // Adding the score's text makes an edit to that file change `source` even when the recipe itself
  // stays the same.
  recipe.source = YAML::Dump(node) + recipe.score;
  return recipe;
}

}  // namespace

// The handler covers the whole body, including the loading of the file. Marks count lines from
// zero, hence the + 1.
std::vector<SoundRecipe> ReadSoundRecipes(const fs::path& file) try {
  std::vector<SoundRecipe> recipes;
  for (const auto& entry : YAML::LoadFile(file)) {
    SoundRecipe& recipe = recipes.emplace_back(ReadRecipe(entry.second, file.parent_path()));
    recipe.key = entry.first.Scalar();
    recipe.place = fmt::format("{}:{}", file.string(), entry.first.Mark().line + 1);
  }
  return recipes;
} catch (const YAML::Exception& error) {
  throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
}

}  // namespace tg
