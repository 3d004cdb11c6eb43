/*
 * Stores a signed count of ticks, to which durations of other units are rounded on the way in.
 */
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace tg {

/// A length of time, which may be negative.
class TimeSpan {
 public:
  /// Steps of 100 ns: the precision of dates as they are saved.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  constexpr TimeSpan() = default;
  // Being implicit, this lets the functions below return a plain chrono duration. Rounding goes to
  // the nearest tick and ties go to the even one, so 250 ns becomes 2 ticks.
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> length)
      : ticks(std::chrono::round<Ticks>(length)) {}

  static constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::duration<double>(seconds);
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  // 1.5 days pass through as 36 hours, 2160 minutes and 129600 seconds.
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr double TotalSeconds() const { return std::chrono::duration<double>(ticks).count(); }
  constexpr Ticks Length() const { return ticks; }

  constexpr TimeSpan operator+(TimeSpan other) const { return ticks + other.ticks; }
  constexpr TimeSpan operator-(TimeSpan other) const { return ticks - other.ticks; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Defaulting this also supplies `==`.
  auto operator<=>(const TimeSpan&) const = default;

 private:
  Ticks ticks{0};
};

}  // namespace tg
