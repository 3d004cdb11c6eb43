#pragma once

#include <functional>

/// How screens show advertisements. Offline, or with none loaded, these do nothing.
namespace tg::WatchAds {

bool IsLoadedVideoRewardedTessaly();
inline bool IsLoadedVideoRewarded() { return IsLoadedVideoRewardedTessaly(); }
void ShowVideoRewardedTessaly(std::function<void()> onComplete);
/// Holds the game and its sound while a video plays. `onComplete` runs once, and only if the video
/// is watched to its reward. That is many frames later, so let it capture handles.
void WatchRewardedVideo(std::function<void()> onComplete);

bool IsLoadedVideoInterstitialTessaly();
inline bool IsLoadedVideoInterstitial() { return IsLoadedVideoInterstitialTessaly(); }
void ShowVideoInterstitialTessaly();
void WatchInterstitialVideo();

void WatchAppOpen();

}  // namespace tg::WatchAds
