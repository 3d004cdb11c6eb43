/*
 * Plays rewarded videos and failed loads against a scripted ad network. The fixture puts that
 * network into `TessalyAds`, and the tests fire its events by hand, as a real network would. A
 * frame must then pass before the outcome shows in the pause, the payment and the loads asked for.
 */
#include "services/ads/watch_ads.h"

#include <map>

#include "foundation/time/time_game.h"
#include "foundation/ui/game_layout.h"
#include "platform/audio/audio.h"
#include "platform/device/simulated_device.h"
#include "services/ads/tessaly_ads.h"
#include "support/interface_test.h"

namespace tg {
namespace {

/// Counts what it is asked for, and leaves it to the test to say what came of it.
struct ScriptedNetwork : AdNetwork {
  // Answers within the call, so there is no start-up to wait for.
  void Initialize() override { initialized(); }
  bool IsInitialized() const override { return true; }
  void Load(const std::string& unit) override { ++loads[unit]; }
  bool IsReady(const std::string&) const override { return ready; }
  void Show(const std::string&) override { ++shows; }

  std::map<std::string, int> loads;
  int shows = 0;
  bool ready = true;
};

class WatchAdsTest : public InterfaceTest {
 protected:
  WatchAdsTest() {
    // The instance must exist before its network can be replaced. The plain pointer is taken
    // before the move, which empties `scripted`.
    TessalyAds::CreateInstance();
    auto scripted = std::make_unique<ScriptedNetwork>();
    network = scripted.get();
    TessalyAds::Instance()->network = std::move(scripted);
    busy = Add("extends: ui/notices").Find("Busy");
  }

  void Watch() {
    WatchAds::WatchRewardedVideo([this] { ++paid; });
  }

  // A held game shows the busy sign, stops the ads' time scale and pauses the sound, all three
  // together.
  void ExpectHeld(bool held) const {
    EXPECT_EQ(busy->IsActive(), held);
    EXPECT_EQ(TimeGame::TimeScaleAds(), held ? 0 : 1);
    EXPECT_EQ(Audio::IsPaused(), held);
  }

  ScriptedNetwork* network = nullptr;
  Object* busy = nullptr;
  int paid = 0;
};

TEST_F(WatchAdsTest, HoweverAVideoEndsTheGameGoesOnAndTheNextLoads) {
  AdEvents& events = network->rewarded;
  const struct {
    const char* name;
    std::vector<Signal<>*> news;
    int pays;
  } endings[] = {
      {"watched", {&events.receivedReward, &events.hidden}, 1},
      {"rewarded twice", {&events.receivedReward, &events.receivedReward, &events.hidden}, 1},
      {"closed early", {&events.hidden}, 0},
      {"failed to display", {&events.displayFailed}, 0},
  };
  for (const auto& [name, news, pays] : endings) {
    SCOPED_TRACE(name);
    paid = 0;
    network->loads.clear();
    Watch();
    for (Signal<>* signal : news) (*signal)();
    // The events alone release nothing; the game goes on in the next frame.
    ExpectHeld(true);
    Step();
    ExpectHeld(false);
    EXPECT_EQ(paid, pays);
    EXPECT_EQ(network->loads[TessalyAdsID::rewardID], 1);
  }
}

TEST_F(WatchAdsTest, NothingHappensWithoutAVideoOrOffline) {
  network->ready = false;
  Watch();
  network->ready = true;
  // The first call had a connection but no video, this one a video but no connection.
  PerRun<SimulatedDevice>().reachable = false;
  Watch();
  EXPECT_EQ(network->shows, 0);
  ExpectHeld(false);
}

TEST_F(WatchAdsTest, ThreeFailedLoadsAreRetriedAndOnlyInterstitialsEarnMoreRetries) {
  const auto retried = [&](AdEvents& events, const char* unit) {
    network->loads.clear();
    events.loadFailed();
    // The retry must fall between 9.9 and 10.1 seconds after the failure.
    Wait(9.9);
    EXPECT_EQ(network->loads[unit], 0);
    Wait(0.2);
    return network->loads[unit] == 1;
  };
  for (const bool expected : {true, true, true, false}) {
    EXPECT_EQ(retried(network->rewarded, TessalyAdsID::rewardID), expected);
    EXPECT_EQ(retried(network->interstitial, TessalyAdsID::interstitialID), expected);
  }
  // Three retries are used up on both sides by now; a successful load renews them for the
  // interstitial alone.
  network->rewarded.loaded();
  network->interstitial.loaded();
  EXPECT_FALSE(retried(network->rewarded, TessalyAdsID::rewardID));
  EXPECT_TRUE(retried(network->interstitial, TessalyAdsID::interstitialID));
}

}  // namespace
}  // namespace tg
