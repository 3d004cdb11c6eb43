/*
 * Passes the screens' requests for advertisements to TessalyAds and freezes the game around a
 * rewarded video. The hold begins before the request and is undone by the close callback, which
 * TessalyAds also calls when a video fails to display. Interstitials are shown without that hold.
 */
#include "services/ads/watch_ads.h"

#include "foundation/time/time_game.h"
#include "foundation/ui/game_layout.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "services/ads/tessaly_ads.h"

namespace tg::WatchAds {
namespace {

void HoldGame(bool held) {
  // Without a layout, time and sound are still held.
  if (const auto layout = GameLayout::Instance()) layout->ShowProcessing(held);
  TimeGame::SetTimeScaleAds(held ? 0 : 1);
  Audio::SetPaused(held);
}

}  // namespace

bool IsLoadedVideoRewardedTessaly() {
  const auto ads = TessalyAds::Instance();
  return Device::Current().IsReachable() && ads && ads->IsReadyRewardedVideo();
}

void ShowVideoRewardedTessaly(std::function<void()> onComplete) {
  // Leaves before the hold, since with no video there would be no close to lift it.
  if (!IsLoadedVideoRewardedTessaly()) return;
  HoldGame(true);
  TessalyAds::Instance()->ShowRewardedVideo(
      [onComplete = std::move(onComplete)](bool watched) {
        // An unwatched video drops onComplete, and an empty one is allowed.
        if (watched && onComplete) onComplete();
      },
      [] { HoldGame(false); });
}

void WatchRewardedVideo(std::function<void()> onComplete) {
  ShowVideoRewardedTessaly(std::move(onComplete));
}

bool IsLoadedVideoInterstitialTessaly() {
  const auto ads = TessalyAds::Instance();
  return ads && ads->IsReadyInterstitialVideo();
}

void ShowVideoInterstitialTessaly() {
  if (Device::Current().IsReachable() && IsLoadedVideoInterstitialTessaly())
    TessalyAds::Instance()->ShowInterstitialVideo();
}

void WatchInterstitialVideo() { ShowVideoInterstitialTessaly(); }

void WatchAppOpen() {
  if (const auto ads = TessalyAds::Instance()) ads->ShowAppOpen();
}

}  // namespace tg::WatchAds
