/*
 * Starts the online clock against local nginx servers and compares its time with the real one or
 * with the simulated device's. Init asks the server at the configured address and falls back to
 * the device's time if no good answer comes. From then on the clock runs by elapsed time,
 * including sleep, whatever the device's own clock is set to.
 */
#include "foundation/time/time_online.h"

#include "foundation/data/game_settings.h"
#include "platform/base/paths.h"
#include "platform/device/simulated_device.h"
#include "support/game_test.h"
#include "support/nginx.h"

namespace tg {
namespace {

using namespace std::chrono_literals;

class TimeOnlineTest : public GameTest {
 protected:
  // Two hours ahead of UTC, which makes the device's start of 09:00 UTC the 11:00 in deviceLocal.
  TimeOnlineTest() { device.utcOffset = 2h; }

  static void StartWith(const std::string& url) {
    // The address has to be set first, because Init uses it.
    GameSettings::Instance().clockUrl = url;
    TimeOnline::Init();
  }

  /// The server tells the true time, which the simulated device is years away from.
  static double SecondsFromTrueTime(DateTime utc) {
    // The system clock counts from 1970 in UTC, so adding its count to that date gives the true
    // time.
    const TimeSpan sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::abs((utc - (DateTime(1970, 1, 1) + sinceEpoch)).TotalSeconds());
  }

  SimulatedDevice& device = PerRun<SimulatedDevice>();
  const DateTime deviceLocal{2030, 3, 4, 11};
};

TEST_F(TimeOnlineTest, TakesTheServersDate) {
  EXPECT_EQ(DateTime::ParseHttp("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
  // A time of day that breaks off once left the date library with a number it never read.
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 CET",
                           "Sun, 06 Nov 1994 08:\xcf\xca"
                           "0 GMT",
                           "Sun, 06 Nov 1994 08: GMT", "Sun, 06 Nov 1994 GMT"}) {
    EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
  }

  const Nginx server("return 200 hello;");
  StartWith(server.Url());
  EXPECT_LT(SecondsFromTrueTime(TimeOnline::UTCValue()), 30);
  // Value is local time, so the device's two hours come off before comparing.
  EXPECT_LT(SecondsFromTrueTime(TimeOnline::Value().AddHours(-2)), 30);

  std::optional<DateTime> later;
  TimeOnline::GetValueUTC([&](DateTime time) { later = time; });
  // The callback doesn't run within the call itself, but in a later frame.
  EXPECT_FALSE(later);
  ASSERT_TRUE(WaitUntil([&] { return later.has_value(); }, 1e6));
  EXPECT_LT(SecondsFromTrueTime(*later), 30);
}

TEST_F(TimeOnlineTest, TakesTheDevicesTimeOfflineOrAfterAnError) {
  Nginx server("location /broken { return 500; } location /fine { return 200 hello; }");
  device.reachable = false;
  StartWith(server.Url("/fine"));
  EXPECT_EQ(TimeOnline::Value(), deviceLocal);
  // An empty access log shows that no request was sent while the device was offline.
  EXPECT_EQ(ReadFile(server.Folder() / "access.log"), "");

  device.reachable = true;
  // nginx dates its error replies too, but the date of a failed request must not be used.
  StartWith(server.Url("/broken"));
  EXPECT_EQ(TimeOnline::Value(), deviceLocal);
  EXPECT_EQ(TimeOnline::UTCValue(), deviceLocal.AddHours(-2));

  server.Stop();
  StartWith(server.Url("/fine"));
  EXPECT_EQ(TimeOnline::Value(), deviceLocal);
}

TEST_F(TimeOnlineTest, AServerThatNeverAnswersHoldsUpTheStartForUnderTwoSeconds) {
  const SilentServer silent;
  // nginx accepts the connection and then waits for a server that stays silent, so only a timeout
  // can end the request.
  const Nginx server(fmt::format("location / {{ proxy_pass {}; }}", silent.Url()));
  const auto began = std::chrono::steady_clock::now();
  StartWith(server.Url());
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
  EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("Timeout")));
  EXPECT_EQ(TimeOnline::Value(), deviceLocal);
}

TEST_F(TimeOnlineTest, RunsThroughPauseAndSleepButIgnoresTheDevicesClock) {
  StartWith("");
  // Stops game time; the 90 seconds waited must count all the same.
  Clock::SetScale(0);
  Wait(90);
  // Moving the device's clock by 1000 hours must have no effect, while the 48 hours that really
  // pass add two days to the 90 seconds.
  device.SetUtcNow(SimulatedDevice::kStart + 1000h);
  device.PassTime(48h);
  EXPECT_NEAR((TimeOnline::Value() - deviceLocal.AddDays(2)).TotalSeconds(), 90, 0.001);
}

}  // namespace
}  // namespace tg
