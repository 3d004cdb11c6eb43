#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace tg {

/// A score as played: the wave rings on past the `seconds` that the bars take.
struct Performance {
  Wave wave;
  float seconds = 0;
};

/// Runs abc2midi, FluidSynth and SoX in a temporary folder of its own. Any complaint of theirs is
/// an error.
class Studio {
 public:
  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  Performance Perform(const std::string& abc) const;

  /// What SoX's `synth` makes of `arguments`. Only `wide` noise differs between left and right.
  Wave Synthesise(const std::string& arguments, bool wide) const;

  /// Passes a wave through a chain of SoX effects.
  Wave Process(const Wave& wave, const std::string& effects) const;

  void Encode(const Wave& wave, const std::filesystem::path& ogg) const;

  /// The length in seconds of each sound file.
  std::vector<std::string> Lengths(std::span<const std::filesystem::path> files) const;

 private:
  /// Runs a command of space-separated words, without a shell, and returns what it printed.
  std::string Run(const std::string& command,
                  std::span<const std::filesystem::path> files = {}) const;
  void WriteInput(const Wave& wave) const;
  Wave ReadOutput() const;

  std::filesystem::path folder;
};

}  // namespace tg
