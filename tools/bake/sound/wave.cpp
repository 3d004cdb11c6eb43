/*
 * Works on stereo waves in memory: levelling, fading, filtering, mixing and cutting to length.
 * Apart from MixInto, which adds one wave to another, the editing functions change the wave they
 * are given in place. Times come in as seconds and become frames through Frames, and decibels
 * become factors through Amplitude. No state outlives a call, so the order of the steps is up to
 * the caller.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/glm.hpp>

namespace tg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Leaves room for the overshoot of lossy encoding.
constexpr float kPeakCeiling = 0.8f;
constexpr float kBassHertz = 120;
constexpr float kInaudibleDecibels = -54;

float Peak(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

float Peak(const Wave& wave) {
  float peak = 0;
  for (const glm::vec2 frame : wave) peak = std::max(peak, Peak(frame));
  return peak;
}

// Slides a window over the wave and returns the RMS of its loudest place. `bass` follows the slow
// part of the signal, which is left out of the power. The sum is divided by the full window even
// when the wave is shorter, so a sound that fills half of it counts as 0.71 of its level.
float Loudness(const Wave& wave, size_t window) {
  std::vector<float> power(wave.size());
  glm::vec2 bass(0);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    bass += (wave[i] - bass) * (2 * kPi * kBassHertz / kSampleRate);
    power[i] = glm::dot(wave[i] - bass, wave[i] - bass) / 2;
    sum += power[i];
    if (i >= window) sum -= power[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / window);
}

// A quarter of a sine: a rising and a falling fade have squares that add up to 1. A length of 0
// gives 1 without dividing.
float Fade(size_t frame, size_t length) {
  return frame < length ? std::sin(kPi / 2 * frame / length) : 1;
}

}  // namespace

size_t Frames(float seconds) { return std::lround(static_cast<double>(seconds) * kSampleRate); }

float Amplitude(float decibels) { return std::pow(10.f, decibels / 20); }

// Interpolates by ratio: halfway from 100 to 400 Hz lies 200, not 250. The points must be above
// zero, and a single point holds throughout.
float Glide(std::span<const float> hertz, float share) {
  const float place = share * (hertz.size() - 1);
  const size_t from = place, to = std::min(from + 1, hertz.size() - 1);
  return hertz[from] * std::pow(hertz[to] / hertz[from], place - from);
}

void Level(Wave& wave, float decibels, float window) {
  const float loudness = Loudness(wave, Frames(window));
  // Written as a negation so that a NaN is refused along with silence, before the division below.
  if (!(loudness > Amplitude(-110))) throw std::runtime_error("makes no sound");
  // The smaller gain wins: with a loudness of 0.1, a target of 0.2 and a peak of 0.5, the ceiling
  // allows 1.6 and not 2.
  const float gain = std::min(Amplitude(decibels) / loudness, kPeakCeiling / Peak(wave));
  for (glm::vec2& frame : wave) frame *= gain;
}

void Shape(Wave& wave, float attack, float decay, float release) {
  const size_t in = Frames(attack), out = Frames(release);
  for (size_t i = 0; i < wave.size(); ++i) {
    wave[i] *= Fade(i, in) * Fade(wave.size() - 1 - i, out);
    if (i > in) wave[i] *= Amplitude(-decay * (i - in) / (wave.size() - in));
  }
}

// A state-variable filter, which stays stable while its frequency moves.
void Sweep(Wave& wave, std::span<const float> hertz, float sharpness) {
  glm::vec2 first(0), second(0);
  for (size_t i = 0; i < wave.size(); ++i) {
    const float g = std::tan(kPi * Glide(hertz, static_cast<float>(i) / wave.size()) / kSampleRate);
    const glm::vec2 band = (first + g * (wave[i] - second)) / (1 + g * (g + 1 / sharpness));
    first = 2.f * band - first;
    second += 2 * g * band;
    // The filter amplifies its centre by `sharpness`; dividing keeps a tone there at its own
    // level.
    wave[i] = band / sharpness;
  }
}

void MixInto(Wave& mix, const Wave& wave, float at, glm::vec2 gain, float speed) {
  // One frame short of the end, as each step also reads the frame after it: 101 frames at speed 2
  // give 50, the last from frame 98.
  const size_t start = Frames(at), length = (wave.size() - 1) / static_cast<double>(speed);
  mix.resize(std::max(mix.size(), start + length), glm::vec2(0));
  for (size_t i = 0; i < length; ++i) {
    const double place = i * static_cast<double>(speed);
    const size_t from = place;
    mix[start + i] += gain * glm::mix(wave[from], wave[from + 1], static_cast<float>(place - from));
  }
}

void TrimTail(Wave& wave) {
  // Measured against the wave's own peak, so a quiet sound keeps its tail. A silent wave loses
  // nothing, as zero is not below zero.
  const float inaudible = Peak(wave) * Amplitude(kInaudibleDecibels);
  while (!wave.empty() && Peak(wave.back()) < inaudible) wave.pop_back();
}

void FoldTail(Wave& wave, size_t frames) {
  // Must come before the resize, which drops the tail. Of 250 frames folded to 100, both 100 and
  // 200 land on 0. A wave shorter than the loop is filled up with silence.
  for (size_t i = frames; i < wave.size(); ++i) wave[i % frames] += wave[i];
  wave.resize(frames, glm::vec2(0));
}

}  // namespace tg
