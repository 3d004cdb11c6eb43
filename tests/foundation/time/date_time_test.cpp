/*
 * Sends dates to JSON and back, with the kind of each date shown by its ending: nothing, Z or an
 * offset. The first two tests use the simulated device; the last switches to the real machine to
 * walk a year of midnights through actual time zones.
 */
#include "foundation/time/date_time.h"

#include "foundation/web/json_parse.h"
#include "platform/device/simulated_device.h"
#include "support/game_test.h"
#include "support/scoped_environment.h"

namespace tg {
namespace {

using DateTimeTest = GameTest;
using namespace std::chrono_literals;

TEST_F(DateTimeTest, EveryKindGoesToJsonAndBack) {
  PerRun<SimulatedDevice>().utcOffset = -(3h + 30min);
  // With the offset of -03:30 the simulated clock's 09:00 UTC reads as 05:30. Seven decimals are
  // kept, down to 100 nanoseconds.
  const std::pair<DateTime, std::string> cases[] = {
      {DateTime(), R"("0001-01-01T00:00:00")"},
      {DateTime(2028, 2, 29, 23, 59, 50, DateTimeKind::utc), R"("2028-02-29T23:59:50Z")"},
      {DateTime::Now().AddSeconds(0.1234567), R"("2030-03-04T05:30:00.1234567-03:30")"},
      {DateTime::Now().AddDays(1).Date(), R"("2030-03-05T00:00:00-03:30")"}};
  for (const auto& [time, json] : cases) {
    EXPECT_EQ(JsonParse::ToJson(time), json);
    const DateTime read = JsonParse::FromJson<DateTime>(json).value();
    EXPECT_EQ(read, time) << json;
    EXPECT_EQ(read.Kind(), time.Kind()) << json;
  }
  // 12:00 at +02:00 is 10:00 UTC, which is 06:30 at this device's offset.
  EXPECT_EQ(DateTime::ParseIso("2030-03-04T12:00:00+02:00"), DateTime(2030, 3, 4, 6, 30));
}

TEST_F(DateTimeTest, WhatIsNoDateReadsAsNothing) {
  for (const char* json :
       {"", "{", "7", "null", R"("")", R"("2030-02-30T00:00:00")", R"("2030-03-04T25:00:00")",
        R"("2030-03-04T09:00:xx")", R"("2030-03-04T09:00:00 or so")",
        R"("99999999-03-04T09:00:00")", R"("2030-03-04T09:x0:00")", R"("2030-03-04T09:")"}) {
    EXPECT_FALSE(JsonParse::FromJson<DateTime>(json)) << json;
  }
}

TEST_F(DateTimeTest, ASavedMidnightKeepsItsDayAcrossSummerTime) {
  const TempFolder home;
  const ScopedEnvironment data("XDG_DATA_HOME", home.Path());
  Device::UseThisMachine("Maker", "Game");
  // In the last two, the clocks change at midnight itself.
  for (const char* zone : {"Europe/Berlin", "America/Santiago", "Asia/Beirut"}) {
    const ScopedEnvironment timeZone("TZ", zone);
    // None of these zones is at UTC on this date, so an offset of zero would mean that the zone
    // was not applied.
    ASSERT_NE(Device::Current().UtcOffset(SimulatedDevice::kStart), 0s) << zone;
    for (int day = 0; day < 365; ++day) {
      const DateTime midnight = DateTime(2022, 1, 1, 0, 0, 0, DateTimeKind::local).AddDays(day);
      // Each day needs the offset valid at its own midnight. One that is an hour off could turn
      // 00:00 into 23:00 of the day before.
      ASSERT_EQ(DateTime::ParseIso(midnight.ToIso())->Date(), midnight) << midnight.ToIso();
    }
  }
}

}  // namespace
}  // namespace tg
