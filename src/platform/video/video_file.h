#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/texture.h"

namespace tg {

/// The pictures of an MP4 file, read in order. Its sound is not read.
class VideoFile {
 public:
  /// Null if the file is broken, is no MP4, or has pictures larger than a texture may be.
  static std::unique_ptr<VideoFile> Open(const std::filesystem::path& file);

  ~VideoFile();

  glm::ivec2 Size() const;
  /// Writes the picture that is due so long after the start to a texture of the video's size. Time
  /// only goes forward. At the end, or at damage, the texture keeps the last good picture.
  void Show(double seconds, Texture& target);

 private:
  struct State;

  VideoFile();

  std::unique_ptr<State> state;
};

}  // namespace tg
