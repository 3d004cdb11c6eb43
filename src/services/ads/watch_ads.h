#pragma once

#include <functional>

/// How screens show a rewarded video. Offline, or with none loaded, it does nothing.
namespace tg::WatchAds {

/// Holds the game and its sound while a video plays. `onComplete` runs once, and only if the video
/// is watched to its reward. That is many frames later, so let it capture handles.
void WatchRewardedVideo(std::function<void()> onComplete);

}  // namespace tg::WatchAds
