#pragma once

#include "foundation/audio/audio_manager.h"
#include "platform/assets/fields.h"

namespace tg {

/// Plays a sound each time its object is enabled.
class Sounder : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("clip", clip); }
  void OnEnable() override { AudioManager::PlaySoundStatic(clip); }

 private:
  const AudioPackClip* clip = nullptr;
};

}  // namespace tg
