#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace tg {

constexpr int kSampleRate = 44100;

/// A stretch of stereo sound: one (left, right) frame for each sample, full scale at 1.
using Wave = std::vector<glm::vec2>;

size_t Frames(float seconds);
float Amplitude(float decibels);

/// The frequency a share of the way along evenly spaced points, gliding evenly in pitch.
float Glide(std::span<const float> hertz, float share);

/// Brings the loudest `window` seconds to `decibels` RMS, or as near as they get without a peak
/// coming close to full scale. Deep bass counts for less, as it does to the ear.
void Level(Wave& wave, float decibels, float window);

/// Fades in over `attack` seconds and out over `release`, at constant power where two such fades
/// overlap. From the end of the attack to the end of the wave, the level sinks by `decay` decibels.
void Shape(Wave& wave, float attack, float decay, float release);

/// A band-pass filter whose centre glides through `hertz`.
void Sweep(Wave& wave, std::span<const float> hertz, float sharpness);

/// Adds `wave` to `mix` from `at` seconds on, played at `speed`.
void MixInto(Wave& mix, const Wave& wave, float at, glm::vec2 gain, float speed);

/// Drops the inaudible end.
void TrimTail(Wave& wave);

/// Makes a loop of `frames`: whatever rings on past the end is heard over the start.
void FoldTail(Wave& wave, size_t frames);

}  // namespace tg
