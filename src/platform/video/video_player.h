#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/component.h"
#include "platform/video/video_file.h"

namespace tg {

/// Plays a video once, in real time and without sound, into a texture. It stops when it is hidden.
class VideoPlayer : public Component {
 public:
  void OnAnimate() override;
  void OnDisable() override { video.reset(); }

  /// False if the file can't be played.
  bool Play(const std::filesystem::path& file);

  /// Tells the video's size, for a listener to set `targetTexture` to one of that size.
  Signal<glm::ivec2> started;
  Handle<Texture> targetTexture;

 private:
  std::unique_ptr<VideoFile> video;
  double startTime = 0;
};

}  // namespace tg
