/*
 * Shows the picture that is due by the real time since Play; while the texture is missing or
 * another size, OnAnimate does nothing.
 */
#include "platform/video/video_player.h"

namespace tg {

bool VideoPlayer::Play(const std::filesystem::path& file) {
  video = VideoFile::Open(file);
  if (!video) return false;
  startTime = Clock::RealNow();
  started(video->Size());
  return true;
}

void VideoPlayer::OnAnimate() {
  if (!video || !targetTexture || targetTexture->Size() != video->Size()) return;
  video->Show(Clock::RealNow() - startTime, *targetTexture);
}

}  // namespace tg
