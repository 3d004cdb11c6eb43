/*
 * Builds a cry one sample at a time, as a source followed by a filter. Utter advances a phase
 * through the periods of the throat, derives a pulse and some noise from it, and sends their sum
 * through five resonators in series, tuned to the mouth that MouthAt blends from the letters. The
 * phase, the strength of the period and the memory of the resonators carry over from one sample to
 * the next, so the samples must be made in order.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace tg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOpenShare = 0.55f;  ///< Of each period, the part in which air flows.
constexpr float kVibratoHertz = 5.7f, kVibratoDepth = 0.012f;
constexpr std::array<float, 5> kBandwidths = {90, 110, 170, 250, 300};
constexpr float kFourthFormant = 3400, kFifthFormant = 4400;
/// Lifts the treble, which five formants alone leave muffled.
constexpr float kBrightness = 0.93f;

struct Mouth {
  glm::vec3 formants;
  float buzz = 1, hiss = 0;
};

// Throws on a letter outside the cases. The search for a vowel skips both 'h' and '-', so the call
// to itself goes one level deep at most.
Mouth MouthOf(std::string_view letters, size_t index) {
  switch (const char letter = letters[index]) {
    case 'a':
      return {{760, 1220, 2550}};
    case 'e':
      return {{520, 1840, 2500}};
    case 'i':
      return {{310, 2250, 2950}};
    case 'o':
      return {{500, 850, 2500}};
    case 'u':
      return {{330, 780, 2300}};
    case 'y':
      return {{590, 1300, 2450}};
    case 'r':
      return {{440, 1200, 1600}, 0.8f};
    case 'l':
      return {{370, 1100, 2750}, 0.7f};
    case 'm':
      return {{260, 1050, 2200}, 0.6f};
    case 'h':
    case '-': {
      // Breaths and stops borrow the shape of the next vowel.
      const size_t vowel = letters.find_first_not_of("h-", index);
      // With nothing voiced left, as in the last letter of "ah", the shape is that of 'y'.
      const Mouth next = vowel == letters.npos ? MouthOf("y", 0) : MouthOf(letters, vowel);
      return {next.formants, 0, letter == 'h' ? 0.25f : 0};
    }
    default:
      throw std::runtime_error(fmt::format("a voice cannot say '{}'", letter));
  }
}

Mouth MouthAt(std::string_view letters, float share) {
  // A letter is purely itself at the middle of its stretch. Of two letters, the first is pure up
  // to share 0.25 and the second from 0.75 on, with an even blend at 0.5. There must be at least
  // one letter.
  const float place = std::clamp(share * letters.size() - 0.5f, 0.f, letters.size() - 1.f);
  const size_t index = place;
  const Mouth from = MouthOf(letters, index);
  const Mouth to = MouthOf(letters, std::min(index + 1, letters.size() - 1));
  const float blend = glm::smoothstep(0.f, 1.f, place - index);
  return {glm::mix(from.formants, to.formants, blend), glm::mix(from.buzz, to.buzz, blend),
          glm::mix(from.hiss, to.hiss, blend)};
}

class Resonator {
 public:
  float Pass(float in, float hertz, float bandwidth) {
    const double radius = std::exp(-kPi * bandwidth / kSampleRate);
    const double b = 2 * radius * std::cos(2 * kPi * hertz / kSampleRate), c = -radius * radius;
    // The factor 1 - b - c gives a steady input a gain of 1, whatever the frequency and bandwidth.
    const double out = (1 - b - c) * in + b * last + c * beforeLast;
    beforeLast = last;
    last = out;
    return out;
  }

 private:
  double last = 0, beforeLast = 0;
};

}  // namespace

Wave Utter(const Voice& voice) {
  // Seeded alike at each call, so the same voice gives the same wave.
  std::minstd_rand random;
  std::uniform_real_distribution<float> noise(-1, 1);
  std::array<Resonator, kBandwidths.size()> resonators;
  float phase = 0, jitter = 1, strength = 1, lastSample = 0;
  bool oddPeriod = false;

  Wave wave(Frames(voice.seconds));
  for (size_t i = 0; i < wave.size(); ++i) {
    const float share = static_cast<float>(i) / wave.size();
    const float vibrato = 1 + kVibratoDepth * std::sin(2 * kPi * kVibratoHertz * i / kSampleRate);
    phase += Glide(voice.pitch, share) * vibrato * jitter / kSampleRate;
    if (phase >= 1) {
      // A growl is periods of uneven length, every other one weak.
      phase -= 1;
      oddPeriod = !oddPeriod;
      jitter = 1 + noise(random) * (0.008f + 0.14f * voice.rough);
      // Drawn once a period and then held. At full roughness an even period has a strength of 0.65
      // to 1.35, an odd one 0.10 to 0.80.
      strength = 1 + voice.rough * (0.35f * noise(random) - (oddPeriod ? 0.55f : 0));
    }
    const float open = phase / kOpenShare;
    // The pulse climbs to 1/3 at a third of the open part, crosses zero at two thirds and falls to
    // -1 before it snaps shut. Its area is zero, so the pulses add no constant offset.
    const float buzz = open < 1 ? strength * open * (2 - 3 * open) : 0;
    const float breath = (0.02f + voice.breath) * noise(random) * (open < 1 ? 1 : 0.4f);

    const Mouth mouth = MouthAt(voice.letters, share);
    const std::array formants = {mouth.formants.x, mouth.formants.y, mouth.formants.z,
                                 kFourthFormant, kFifthFormant};
    float sample = mouth.buzz * (buzz + breath) + mouth.hiss * noise(random);
    for (size_t k = 0; k < resonators.size(); ++k) {
      // A larger head lowers all five resonances: at size 2 the 760 Hz of an 'a' becomes 380.
      sample = resonators[k].Pass(sample, formants[k] / voice.size, kBandwidths[k]);
    }
    // A steady signal keeps 0.07 of its level, while one that flips sign at each sample grows to
    // 1.93. Left and right are the same.
    wave[i] = glm::vec2(sample - kBrightness * std::exchange(lastSample, sample));
  }
  return wave;
}

}  // namespace tg
