#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/audio/audio_manager.h"

namespace tg {

/// Notes the keys of the sounds and tracks that start while it lives.
class SoundLog : public Tracked {
 public:
  SoundLog() {
    AudioManager::Played().Add(this,
                               [this](const AudioPackClip& pack) { keys.push_back(pack.name); });
  }

  /// The keys played since the last call, in order.
  std::vector<std::string> Take() { return std::exchange(keys, {}); }

 private:
  std::vector<std::string> keys;
};

}  // namespace tg
