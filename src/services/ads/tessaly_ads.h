#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/util/singleton.h"
#include "services/ads/house_ads.h"
#include "services/ads/tessaly_ads_id.h"

namespace tg {

/// Keeps advertisements loaded, hands the network's news to the game at the end of the frame, and
/// reports what each showing earned. Screens use `WatchAds`.
class TessalyAds : public SingletonPersistent<TessalyAds> {
 public:
  /// Start-up hook.
  static void CreateInstance();
  void OnStart() override { AdsInit(); }

  bool IsReadyRewardedVideo() const { return IsReady(TessalyAdsID::rewardID); }
  bool IsReadyInterstitialVideo() const { return IsReady(TessalyAdsID::interstitialID); }

  /// `onClose` also follows a video that failed to display. Both replace those of an earlier call.
  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose);
  void ShowInterstitialVideo() { network->Show(TessalyAdsID::interstitialID); }
  void ShowAppOpen() { network->Show(TessalyAdsID::appOpenID); }
  /// The game has no app-open unit, so start-up leaves this out.
  void AppOpenInit();

  static void TrackAdRevenue(const AdInfo& info);
  static void CorvaneTracking(const AdInfo& info);
  static void QuintrelTracking(const AdInfo& info);

  /// May be replaced until the component starts.
  std::unique_ptr<AdNetwork> network = std::make_unique<HouseAds>();

 private:
  using Load = void (TessalyAds::*)();

  static constexpr int kRetries = 3;
  static constexpr float kRetrySeconds = 10;

  void AdsInit();
  void RewardedInit();
  void InterstitialInit();
  void KeepLoaded(AdEvents& events, const std::string& name, int& retries, Load load);
  void Retry(int& retries, Load load);
  bool IsReady(const std::string& unit) const;

  void LoadRewardedAd() { network->Load(TessalyAdsID::rewardID); }
  void LoadInterstitialAd();
  void LoadAppOpenAd();

  Routine IEFailToLoad();
  Routine IEFailToShow();
  Routine IEEarnedReward();
  Routine IEClosedReward();
  void Complete(bool outcome);
  void Close();

  int countReloadReward = kRetries, countReloadInterstitial = kRetries,
      countReloadAppOpen = kRetries;
  std::function<void(bool)> onCompleteRewardedVideo;
  std::function<void()> onCloseRewardedVideo;
};

}  // namespace tg
