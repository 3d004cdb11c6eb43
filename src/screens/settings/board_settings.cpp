#include "screens/settings/board_settings.h"

#include "foundation/audio/audio_manager.h"
#include "platform/ui/slider.h"

namespace tg {

void BoardSettings::Describe(Fields& fields) {
  fields.Required("soundSlider", soundSlider);
  fields.Required("musicSlider", musicSlider);
}

void BoardSettings::OnStart() {
  soundSlider->SetValue(AudioManager::VolumeSound());
  soundSlider->onValueChanged.Add(this, AudioManager::SetVolumeSound);
  musicSlider->SetValue(AudioManager::VolumeMusic());
  musicSlider->onValueChanged.Add(this, AudioManager::SetVolumeMusic);
}

}  // namespace tg
