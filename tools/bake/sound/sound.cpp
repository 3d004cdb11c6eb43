/*
 * Bakes sound recipes into Ogg files and writes an index of them. Each recipe is performed from
 * its score or mixed from rendered layers, then sent through effects, finished as a loop or a
 * single sound, levelled and encoded. Everything before the last step works at kWorkingLevel, and
 * the recipe's own level is set just before encoding. The index measures the finished files, so it
 * has to be written after them.
 */
#include "bake/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

namespace tg {
namespace {

// Goes into the keys of the sounds and of the index, so changing it renews them all.
constexpr std::string_view kVersion = "sound 3";
/// Work in progress is kept this quiet, so that no effect of SoX's clips it.
constexpr float kWorkingLevel = -32;
/// The ear judges a blow by its loudest instant, and music by its loudest passage.
constexpr float kInstantSeconds = 0.1f, kPassageSeconds = 3;
constexpr float kReverbTailSeconds = 4;
constexpr float kFadeInSeconds = 0.001f, kFadeOutSeconds = 0.02f;
/// Encoding smears a sharp attack backwards, which would click without this silence to smear into.
constexpr float kLeadInSeconds = 0.006f;
/// How far scattered repeats may lean to one side, and how much softer they may be.
constexpr float kScatterPan = 0.5f, kScatterDecibels = 7;

Wave Render(const SoundLayer& layer, const Studio& studio) {
  Wave wave = layer.voice         ? Utter(*layer.voice)
              : layer.abc.empty() ? studio.Synthesise(layer.synth, layer.wide)
                                  : studio.Perform(layer.abc).wave;
  if (!layer.sweep.empty()) Sweep(wave, layer.sweep, layer.sharpness);
  if (!layer.abc.empty()) TrimTail(wave);
  if (!layer.then.empty()) {
    // Gives effects that react to loudness the same input level, whatever the source.
    Level(wave, kWorkingLevel, kInstantSeconds);
    wave = studio.Process(wave, layer.then);
  }
  // Cuts a longer wave or pads a shorter one with silence. It comes before Shape so that the
  // envelope is laid over the final length.
  if (layer.seconds > 0) wave.resize(Frames(layer.seconds), glm::vec2(0));
  Shape(wave, layer.attack, layer.decay, layer.release);
  // The gain counts from the common level, so layers with gains of 0 and -6 end up 6 decibels
  // apart however loud their sources were.
  Level(wave, kWorkingLevel + layer.gain, kInstantSeconds);
  return wave;
}

Wave Mix(const std::vector<SoundLayer>& layers, const Studio& studio) {
  // Starts from the default seed, so a recipe scatters its repeats the same way at each bake.
  std::mt19937 random;
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  Wave mix;
  for (const SoundLayer& layer : layers) {
    const Wave wave = Render(layer, studio);
    // Repeats are grouped by start: with two starts and times = 3, i runs from 0 to 5, and 3 to 5
    // belong to the second.
    const int count = std::ssize(layer.at) * layer.times;
    for (int i = 0; i < count; ++i) {
      float at = layer.at[i / layer.times];
      // Fading runs across all the repeats. With fading 12 and six of them, the last is 12 * 5 / 6
      // = 10 decibels softer.
      glm::vec2 gain(Amplitude(-layer.fading * i / count));
      if (layer.times > 1) {
        // Divides `over` into equal slots and picks a random moment in each. With over = 3 and
        // times = 3, i = 4 falls 1 to 2 seconds after its start.
        at += layer.over * (i % layer.times + between(0, 1)) / layer.times;
        const float pan = between(-kScatterPan, kScatterPan);
        // A pan of 0.5 scales the two channels by 0.5 and 1.5.
        gain *= glm::vec2(1 - pan, 1 + pan) * Amplitude(between(-kScatterDecibels, 0));
      }
      // `vary` is in semitones, so 12 allows rates from half to double.
      MixInto(mix, wave, at, gain, std::exp2(between(-layer.vary, layer.vary) / 12));
    }
  }
  return mix;
}

/// One number, from a small room near 0 to a cavern at 1, sets both the size and the wetness.
std::string Reverb(float amount) {
  // The padding comes first to give the reverb silence to ring out in. An amount of 0.4 gives the
  // values 51, 70 and -5.4.
  return fmt::format("pad 0 {} reverb {} 55 {} 100 12 {}", kReverbTailSeconds, 25 + 65 * amount,
                     50 + 50 * amount, -9 + 9 * amount);
}

void Bake(const SoundRecipe& recipe, const fs::path& ogg) {
  const Studio studio;
  auto [wave, seconds] = recipe.score.empty()
                             ? Performance{Mix(recipe.layers, studio), recipe.seconds}
                             : studio.Perform(recipe.score);
  Level(wave, kWorkingLevel, kInstantSeconds);
  wave = studio.Process(wave, fmt::format("{} pad 0 0.1 highpass 30 {}", recipe.then,
                                          recipe.reverb > 0 ? Reverb(recipe.reverb) : ""));
  // A loop gets no fades and no lead-in, which would be heard as a gap at each turn.
  if (recipe.loop) {
    if (seconds <= 0) throw std::runtime_error("a loop needs a length");
    FoldTail(wave, Frames(seconds));
  } else {
    TrimTail(wave);
    Shape(wave, kFadeInSeconds, 0, kFadeOutSeconds);
    // Added after the fade-in, which is shorter than this silence and would otherwise pass before
    // the sound began.
    wave.insert(wave.begin(), Frames(kLeadInSeconds), glm::vec2(0));
  }
  const bool lasting = recipe.loop || !recipe.score.empty();
  Level(wave, recipe.level, lasting ? kPassageSeconds : kInstantSeconds);
  studio.Encode(wave, ogg);
}

std::string OutputName(const SoundRecipe& recipe) { return "sound/" + recipe.key + ".ogg"; }

std::string Index(const std::vector<SoundRecipe>& recipes, const fs::path& output) {
  std::vector<fs::path> files;
  files.reserve(recipes.size());
  for (const SoundRecipe& recipe : recipes) files.push_back(output / OutputName(recipe));
  // Lengths come back in the order of `files`, which is that of the recipes; at() throws if there
  // are too few.
  const std::vector<std::string> lengths = Studio().Lengths(files);
  std::string index;
  for (size_t i = 0; i < recipes.size(); ++i) {
    index += fmt::format("{}\t{}\t{:d}\n", recipes[i].key, lengths.at(i), recipes[i].loop);
  }
  return index;
}

}  // namespace

void BakeSound(Bakery& bakery) {
  std::vector<SoundRecipe> recipes;
  for (const fs::path& file : bakery.Sources("sound", ".yaml")) {
    std::ranges::move(ReadSoundRecipes(file), std::back_inserter(recipes));
  }
  // Scores take longest, so they start first.
  std::ranges::stable_partition(recipes, [](const auto& recipe) { return !recipe.score.empty(); });

  std::vector<fs::path> places;
  std::string everything;
  // Follows the sorting, because `places` and `recipes` are matched by index from here on.
  for (const SoundRecipe& recipe : recipes) {
    places.push_back(recipe.place);
    // Keys are included so that renaming a sound renews the index too.
    everything += recipe.key + recipe.source;
  }
  ForEachFile(places, [&](const fs::path&, size_t i) {
    bakery.CachedOutput(OutputName(recipes[i]), KeyOf({kVersion, recipes[i].source}),
                        [&](const fs::path& ogg) { Bake(recipes[i], ogg); });
  });
  bakery.Output("sound/index.tsv", KeyOf({kVersion, everything}),
                [&](const fs::path& file) { WriteBytes(file, Index(recipes, bakery.output)); });
}

}  // namespace tg
