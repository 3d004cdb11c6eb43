/*
 * Sits between an AdNetwork and the game. Start-up subscribes to the network's events and then
 * asks for the first rewarded video and interstitial. The rewarded unit's outcomes start routines
 * that wait for the end of the frame before they call the stored callbacks, while the interstitial
 * and app-open units share KeepLoaded, which acts on events directly. A finished or failed showing
 * loads the next advertisement, and revenue events go to analytics in two forms.
 */
#include "services/ads/tessaly_ads.h"

#include <utility>

#include "foundation/events/event_dispatcher.h"
#include "platform/base/log.h"
#include "platform/online/analytics.h"

namespace tg {
namespace {

constexpr const char* kCurrency = "USD";
constexpr const char* kMediationNetwork = "1";

}  // namespace

void TessalyAds::CreateInstance() {
  if (!Instance()) Object::Create("TessalyAds-System").Add<TessalyAds>();
}

void TessalyAds::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                   std::function<void()> onClose) {
  // Stored before Show, because a network may report a failure from inside that call, as HouseAds
  // does.
  onCompleteRewardedVideo = std::move(onComplete);
  onCloseRewardedVideo = std::move(onClose);
  network->Show(TessalyAdsID::rewardID);
}

void TessalyAds::AdsInit() {
  Log::Info("tessaly ads init");
  // Subscribed before Initialize: HouseAds raises initialized inside that call, and a later
  // listener would miss it, so nothing would be loaded.
  network->initialized.Add(this, [this] {
    RewardedInit();
    InterstitialInit();
  });
  network->Initialize();
}

void TessalyAds::RewardedInit() {
  const auto handOver = [this](Signal<>& signal, const char* line,
                               Routine (TessalyAds::*routine)()) {
    signal.Add(this, [this, line, routine] {
      Log::Info("{}", line);
      StartRoutine((this->*routine)());
    });
  };
  AdEvents& events = network->rewarded;
  events.loaded.Add(this, [] {
    Log::Info("loaded");
    EventDispatcher::PostEvent(EventID::AdsChanged);
  });
  handOver(events.loadFailed, "fail load", &TessalyAds::IEFailToLoad);
  handOver(events.displayFailed, "fail show", &TessalyAds::IEFailToShow);
  handOver(events.receivedReward, "received rewarded", &TessalyAds::IEEarnedReward);
  handOver(events.hidden, "hidden", &TessalyAds::IEClosedReward);
  events.revenuePaid.Add(this, &TrackAdRevenue);
  // The first load comes last, because HouseAds raises loaded from inside Load.
  LoadRewardedAd();
}

void TessalyAds::InterstitialInit() {
  KeepLoaded(network->interstitial, "interstitial", countReloadInterstitial,
             &TessalyAds::LoadInterstitialAd);
}

void TessalyAds::AppOpenInit() {
  KeepLoaded(network->appOpen, "appOpen", countReloadAppOpen, &TessalyAds::LoadAppOpenAd);
}

// Subscribes to one unit's events and starts its first load. The listeners hold retries by
// reference, so it must be a counter that lives as long as they do, such as a member. They keep
// name and then by value for the same reason.
void TessalyAds::KeepLoaded(AdEvents& events, const std::string& name, int& retries, Load load) {
  const auto on = [&](Signal<>& signal, const char* news, std::function<void()> then) {
    signal.Add(this, [name, news, then = std::move(then)] {
      Log::Info("{} {}!", name, news);
      then();
    });
  };
  on(events.loadFailed, "load failed", [this, &retries, load] { Retry(retries, load); });
  // A successful load restores the full count, so only failures in a row use it up.
  on(events.loaded, "loaded", [&retries] { retries = kRetries; });
  on(events.hidden, "hidden", [this, load] { (this->*load)(); });
  on(events.displayFailed, "display failed", [this, load] { (this->*load)(); });
  events.revenuePaid.Add(this, &TrackAdRevenue);
  (this->*load)();
}

void TessalyAds::Retry(int& retries, Load load) {
  // With kRetries at 3, three failures take the count from 3 to 0, and each schedules a load ten
  // seconds later. A fourth finds 0 and gives up.
  if (retries <= 0) return;
  --retries;
  After(kRetrySeconds, [this, load] { (this->*load)(); });
}

bool TessalyAds::IsReady(const std::string& unit) const {
  return network->IsInitialized() && network->IsReady(unit);
}

void TessalyAds::LoadInterstitialAd() {
  Log::Info("start load interstitial {}", TessalyAdsID::interstitialID);
  network->Load(TessalyAdsID::interstitialID);
}

void TessalyAds::LoadAppOpenAd() {
  Log::Info("start load appOpen {}", TessalyAdsID::appOpenID);
  network->Load(TessalyAdsID::appOpenID);
}

Routine TessalyAds::IEFailToLoad() {
  co_await EndOfFrame();
  Retry(countReloadReward, &TessalyAds::LoadRewardedAd);
}

Routine TessalyAds::IEFailToShow() {
  co_await EndOfFrame();
  Complete(false);
  // A video that never showed is never hidden either.
  Close();
}

Routine TessalyAds::IEEarnedReward() {
  co_await EndOfFrame();
  Complete(true);
}

Routine TessalyAds::IEClosedReward() {
  co_await EndOfFrame();
  Close();
}

void TessalyAds::Complete(bool outcome) {
  // The member is emptied before the callback runs, so the callback runs at most once per showing,
  // and one that starts another video doesn't have its new callback wiped.
  if (const auto callback = std::exchange(onCompleteRewardedVideo, nullptr)) callback(outcome);
  EventDispatcher::PostEvent(EventID::AdsChanged);
}

void TessalyAds::Close() {
  if (const auto callback = std::exchange(onCloseRewardedVideo, nullptr)) callback();
  LoadRewardedAd();
}

// Reports one payment as two events with different parameter names. Being static, it can be added
// to a signal without an instance.
void TessalyAds::TrackAdRevenue(const AdInfo& info) {
  CorvaneTracking(info);
  QuintrelTracking(info);
}

void TessalyAds::CorvaneTracking(const AdInfo& info) {
  Analytics::LogEvent("ad_impression", {{"ad_platform", "Tessaly"},
                                        {"ad_source", info.networkName},
                                        {"ad_unit_name", info.adUnitID},
                                        {"ad_format", info.adFormat},
                                        {"value", fmt::to_string(info.revenue)},
                                        {"currency", kCurrency}});
}

void TessalyAds::QuintrelTracking(const AdInfo& info) {
  Analytics::LogEvent("ad_revenue", {{"network", info.networkName},
                                     {"mediation_network", kMediationNetwork},
                                     {"revenue", fmt::to_string(info.revenue)},
                                     {"currency", kCurrency},
                                     {"country", "US"},
                                     {"ad_unit", info.adUnitID},
                                     {"ad_type", info.adFormat},
                                     {"placement", info.placement}});
}

}  // namespace tg
