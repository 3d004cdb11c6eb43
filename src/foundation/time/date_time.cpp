#include "foundation/time/date_time.h"

#include <algorithm>
#include <locale>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <date/date.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"

namespace tg {
namespace {

namespace chrono = std::chrono;
using Reading = chrono::sys_time<TimeSpan::Ticks>;

/// In whole minutes, which is all that ISO 8601 can say.
chrono::minutes OffsetAt(Reading utc) {
  return chrono::floor<chrono::minutes>(
      Device::Current().UtcOffset(chrono::floor<Device::Duration>(utc)));
}

/// A reading that summer time skips gets the winter offset, so that it is read back as the hour
/// after and a saved midnight never slips into the day before.
chrono::minutes OffsetOfLocal(Reading local) {
  const chrono::minutes guess = OffsetAt(local - OffsetAt(local));
  return std::min(guess, OffsetAt(local - guess));
}

/// Whether the whole text follows the pattern. The date library reads an unset number when a time
/// of day breaks off, so a text goes to it only once it has the shape that `shape` describes.
template <class... Results>
bool Scan(std::string_view text, const std::regex& shape, const char* pattern,
          Results&... results) {
  if (!std::regex_match(text.begin(), text.end(), shape)) return false;
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  try {
    stream >> date::parse(pattern, results...);
  } catch (const std::logic_error&) {  // Seconds without a digit are thrown, not flagged.
    return false;
  }
  return stream && stream.peek() == std::istringstream::traits_type::eof();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                   chrono::minutes(minute) + chrono::seconds(second),
               kind) {}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return {Device::Current().UtcNow(), DateTimeKind::utc}; }

DateTime DateTime::ToLocal() const {
  if (kind == DateTimeKind::local) return *this;
  return {reading + OffsetAt(reading), DateTimeKind::local};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  static const std::regex local(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?)"),
      utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z)"),
      offset(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?[+-]\d\d:\d\d)");
  Reading time{};
  if (Scan(text, local, "%FT%T", time)) return DateTime(time, DateTimeKind::unspecified);
  if (Scan(text, utc, "%FT%TZ", time)) return DateTime(time, DateTimeKind::utc);
  if (Scan(text, offset, "%FT%T%Ez", time)) return DateTime(time, DateTimeKind::utc).ToLocal();
  return std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
  static const std::regex shape(R"([A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d GMT)");
  chrono::sys_seconds time{};
  if (!Scan(text, shape, "%a, %d %b %Y %T GMT", time)) return std::nullopt;
  return DateTime(time, DateTimeKind::utc);
}

std::string DateTime::ToIso() const {
  std::string text = date::format(std::locale::classic(), "%FT%T", reading);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (kind == DateTimeKind::unspecified) return text;
  if (kind == DateTimeKind::utc) return text + 'Z';
  const chrono::hh_mm_ss offset(OffsetOfLocal(reading));
  return fmt::format("{}{}{:02}:{:02}", text, offset.is_negative() ? '-' : '+',
                     offset.hours().count(), offset.minutes().count());
}

std::string DateTime::ToShortDate() const {
  const Device& device = Device::Current();
  const auto speaks = [&](std::initializer_list<std::string_view> languages) {
    return std::ranges::count(languages, device.SystemLanguage()) > 0;
  };
  const char* pattern = "%d/%m/%Y";
  if (device.CultureName() == "en-US") pattern = "%m/%d/%Y";
  if (speaks({"de", "cs", "da", "fi", "nb", "pl", "ro", "ru", "tr", "uk"})) pattern = "%d.%m.%Y";
  if (speaks({"hu", "ja", "ko", "lt", "sv", "zh"})) pattern = "%Y-%m-%d";
  return date::format(std::locale::classic(), pattern, reading);
}

void to_json(nlohmann::json& json, const DateTime& time) { json = time.ToIso(); }

void from_json(const nlohmann::json& json, DateTime& time) {
  const std::optional<DateTime> read = DateTime::ParseIso(json.get<std::string>());
  if (!read) throw std::invalid_argument("not an ISO 8601 date and time");
  time = *read;
}

}  // namespace tg
