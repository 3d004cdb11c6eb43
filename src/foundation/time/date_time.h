#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/time/time_span.h"

namespace tg {

/// Which clock a date-time was read from.
enum class DateTimeKind { unspecified, utc, local };

/// A date and a time of day as a clock shows them. Two are compared by that reading alone, whatever
/// their kinds. The default one is the earliest: the start of the year 1.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::unspecified);

  /// The device's clock. Timers of the game use `TimeOnline` instead.
  static DateTime Now();
  static DateTime UtcNow();

  /// Reads what `ToIso` writes. A time with an offset becomes the device's local time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// Reads "Sun, 06 Nov 1994 08:49:37 GMT" as universal time.
  static std::optional<DateTime> ParseHttp(std::string_view text);

  /// "2030-03-04T09:00:00.25", followed by "Z" when universal and by the offset when local.
  std::string ToIso() const;
  /// The date in figures, in the order usual in the device's culture.
  std::string ToShortDate() const;

  DateTimeKind Kind() const { return kind; }
  /// A reading that is not local already is taken as universal time.
  DateTime ToLocal() const;
  /// The midnight that began this day.
  DateTime Date() const { return {std::chrono::floor<std::chrono::days>(reading), kind}; }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  DateTime operator+(TimeSpan span) const { return {reading + span.Length(), kind}; }
  DateTime operator-(TimeSpan span) const { return {reading - span.Length(), kind}; }
  TimeSpan operator-(DateTime earlier) const { return reading - earlier.reading; }
  bool operator==(const DateTime& other) const { return reading == other.reading; }
  auto operator<=>(const DateTime& other) const { return reading <=> other.reading; }

 private:
  using Reading = std::chrono::sys_time<TimeSpan::Ticks>;

  DateTime(Reading reading, DateTimeKind kind) : reading(reading), kind(kind) {}

  Reading reading = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
  DateTimeKind kind = DateTimeKind::unspecified;
};

/// In JSON a date-time is its ISO 8601 text.
void to_json(nlohmann::json& json, const DateTime& time);
void from_json(const nlohmann::json& json, DateTime& time);

}  // namespace tg
