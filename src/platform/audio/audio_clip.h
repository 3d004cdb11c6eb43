#pragma once

#include <filesystem>

namespace tg {

/// A baked sound: a stereo Ogg file at 44.1 kHz, which is only read while it is being heard.
struct AudioClip {
  std::filesystem::path file;
  float length = 0;  ///< In seconds.
};

}  // namespace tg
