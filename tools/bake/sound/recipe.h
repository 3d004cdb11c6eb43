#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/voice.h"

namespace tg {

/// One ingredient of a sound. docs/sound.md explains the fields.
struct SoundLayer {
  // The source: one of these three.
  std::string synth;
  std::string abc;
  std::optional<Voice> voice;

  bool wide = false;
  std::vector<float> sweep;
  float sharpness = 1.5f;
  std::string then;
  float seconds = 0;
  float attack = 0.001f, decay = 0, release = 0.008f;

  float gain = 0;
  std::vector<float> at = {0};
  int times = 1;
  float over = 0, vary = 0, fading = 0;
};

/// How one sound is made: from a score, or from layers.
struct SoundRecipe {
  std::string key;
  std::string place;   ///< The file and line, for errors.
  std::string source;  ///< Changes whenever the sound would.

  std::string score;
  std::vector<SoundLayer> layers;
  std::string then;
  float reverb = 0;
  float level = 0;
  bool loop = false;
  float seconds = 0;
};

/// Throws an error that names the file and line of whatever is unknown, missing or wrong.
std::vector<SoundRecipe> ReadSoundRecipes(const std::filesystem::path& file);

}  // namespace tg
