#pragma once

#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace tg {

class Value;

/// One sound or music track, under the key that its recipe in content/sound/ has.
struct AudioPackClip {
  static std::span<const AudioPackClip> All();

  std::string name;
  AudioClip audioClip;
  bool loop = false;
};

void Read(const Value& value, const AudioPackClip*& pack);

}  // namespace tg
