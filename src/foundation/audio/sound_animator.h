#pragma once

#include "foundation/audio/audio_manager.h"
#include "platform/assets/fields.h"

namespace tg {

/// Lets animation events and other actions play sounds and music by key.
class SoundAnimator : public Component {
 public:
  void Describe(Fields& fields) override {
    // Read as packs, so that a misspelt key is found when the content loads.
    fields.Action<const AudioPackClip*>("PlaySound", [this](auto pack) { PlaySound(pack->name); });
    fields.Action<const AudioPackClip*>("PlayMusic", [this](auto pack) { PlayMusic(pack->name); });
  }

  void PlaySound(std::string_view name) { AudioManager::PlaySoundStatic(name); }
  void PlayMusic(std::string_view name) { AudioManager::PlayMusicStatic(name); }
};

}  // namespace tg
