/*
 * Drives abc2midi, fluidsynth, mftext and SoX through files in a temporary folder that lives as
 * long as the Studio. Waves go out as raw samples in `in` and come back from `out`, and Run starts
 * each tool inside the folder and throws if it fails. The file names are fixed and each call
 * overwrites them, so one Studio must not serve two threads at once, although its methods are
 * const.
 */
#include "bake/sound/studio.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <glib.h>

#include "bake/bakery.h"

namespace tg {
namespace {

constexpr std::string_view kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kTicksPerEighth = 240;

// Describes raw samples exactly as a Wave holds them: pairs of 32-bit floats.
const std::string kRaw = fmt::format("-t f32 -r {} -c 2", kSampleRate);

// Splits at white space and knows no quotes, so no single argument in a command may contain a
// space.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Takes over a string that GLib allocated, frees it, and turns null into an empty string.
std::string Take(gchar* text) {
  std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

/// The length of a score, from mftext's listing of it.
float SecondsOf(const std::string& listing) {
  std::set<long> tempos, lengths;
  bool hasNotes = false;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Tempo,") != line.npos) {
      tempos.insert(std::stol(line.substr(line.rfind('=') + 1)));
    } else if (line.find("Note on") != line.npos) {
      // Cleared at the end of each track, so a track without notes adds no length.
      hasNotes = true;
    } else if (line.ends_with("end of track") && std::exchange(hasNotes, false)) {
      // Rounded down, since abc2midi ends each track a few ticks late.
      lengths.insert(std::stol(line.substr(line.find('=') + 1)) / kTicksPerEighth);
    }
  }
  // Sets keep equal values once, so a tempo may be repeated but not changed.
  if (tempos.size() != 1) throw std::runtime_error("a score keeps one tempo");
  // Whole eighths are compared: tracks of 3840 and 3845 ticks both count as 16 and agree.
  if (lengths.size() > 1) throw std::runtime_error("the voices differ in length");
  // MIDI tempo is in microseconds per quarter, and a quarter is two eighths, hence 2e6. Sixteen
  // eighths at 500000 last 4 seconds.
  return lengths.empty() ? 0 : *lengths.begin() * *tempos.begin() / 2e6;
}

}  // namespace

// GLib returns null on failure, which Take makes an empty path.
Studio::Studio() : folder(Take(g_dir_make_tmp("tallowgate-XXXXXX", nullptr))) {
  if (folder.empty()) throw std::runtime_error("cannot make a temporary folder");
}

Studio::~Studio() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder, ignored);
}

Performance Studio::Perform(const std::string& abc) const {
  WriteBytes(folder / "score.abc", abc);
  const std::string remarks = Run("abc2midi score.abc -o score.mid");
  // A mere warning rejects the score as well.
  if (remarks.find("Warning") != remarks.npos || remarks.find("Error") != remarks.npos) {
    throw std::runtime_error(remarks);
  }
  // Loaded this way, only the instruments that the score names are decoded: 0.1 s instead of 5.
  WriteBytes(folder / "setup", fmt::format("load {} 0\n", kSoundFont));
  // -R 0 and -C 0 switch off fluidsynth's own reverb and chorus.
  Run(fmt::format(
      "fluidsynth -niq -R 0 -C 0 -r {} -f setup -o synth.default-soundfont= "
      "-o synth.dynamic-sample-loading=1 -o player.reset-synth=0 -T raw -O float -F out score.mid",
      kSampleRate));
  return {ReadOutput(), SecondsOf(Run("mftext score.mid"))};
}

Wave Studio::Synthesise(const std::string& arguments, bool wide) const {
  // Without `wide` one channel is made and the output carries it twice. -R makes SoX's random
  // numbers, and so its noise, repeat from run to run.
  Run(fmt::format("sox -R -r {} -c {} -n {} out synth {} vol 0.25", kSampleRate, wide ? 2 : 1, kRaw,
                  arguments));
  return ReadOutput();
}

Wave Studio::Process(const Wave& wave, const std::string& effects) const {
  WriteInput(wave);
  Run(fmt::format("sox -R {0} in {0} out {1}", kRaw, effects));
  return ReadOutput();
}

void Studio::Encode(const Wave& wave, const fs::path& ogg) const {
  WriteInput(wave);
  // The path goes in as a separate argument, so it may contain spaces, and comes last, where SoX
  // expects its output.
  Run(fmt::format("sox -R {} in -C 5", kRaw), {&ogg, 1});
}

std::vector<std::string> Studio::Lengths(std::span<const fs::path> files) const {
  return files.empty() ? std::vector<std::string>() : Words(Run("soxi -D", files));
}

std::string Studio::Run(const std::string& command, std::span<const fs::path> files) const {
  // With env to change the folder, and these flags, GLib need not fork this large process.
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_CLOEXEC_PIPES |
                                              G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
  std::vector<std::string> words = {"env", "-C", folder};
  std::ranges::move(Words(command), std::back_inserter(words));
  // Made absolute because env changes the folder before the tool starts, which would redirect a
  // relative path.
  for (const fs::path& file : files) words.push_back(fs::absolute(file));
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  // These pointers reach into `words`, which must not change until the tool has run.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  gchar *out = nullptr, *err = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &out, &err,
                    &status, nullptr)) {
    throw std::runtime_error("cannot run " + command);
  }
  std::string printed = Take(out);
  const std::string complaints = Take(err);
  // Anything printed to the error stream counts as failure, even with a status of zero.
  if (status != 0 || !complaints.empty()) {
    throw std::runtime_error(fmt::format("{}\n{}{}", command, printed, complaints));
  }
  return printed;
}

void Studio::WriteInput(const Wave& wave) const {
  WriteBytes(folder / "in",
             {reinterpret_cast<const char*>(wave.data()), std::span(wave).size_bytes()});
}

Wave Studio::ReadOutput() const {
  const std::string bytes = ReadBytes(folder / "out");
  if (bytes.empty()) throw std::runtime_error("makes no sound");
  // Rounds down to whole frames of 8 bytes: 20 bytes would give 2 frames, and the copy takes only
  // 16.
  Wave wave(bytes.size() / sizeof(glm::vec2));
  std::memcpy(wave.data(), bytes.data(), std::span(wave).size_bytes());
  return wave;
}

}  // namespace tg
