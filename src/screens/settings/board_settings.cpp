/*
 * Ties two sliders to the audio volumes, through a free function that other screens with such
 * sliders can call too.
 */
#include "screens/settings/board_settings.h"

#include "foundation/audio/audio_manager.h"
#include "platform/ui/slider.h"

namespace tg {

void BoardSettings::Describe(Fields& fields) {
  fields.Required("soundSlider", soundSlider);
  fields.Required("musicSlider", musicSlider);
}

void BoardSettings::OnStart() { BindVolumeSliders(*this, *soundSlider, *musicSlider); }

void BindVolumeSliders(Component& owner, Slider& sound, Slider& music) {
  // The value is set before the listener is added, so showing the current volume does not write it
  // back.
  sound.SetValue(AudioManager::VolumeSound());
  sound.onValueChanged.Add(&owner, AudioManager::SetVolumeSound);
  music.SetValue(AudioManager::VolumeMusic());
  music.onValueChanged.Add(&owner, AudioManager::SetVolumeMusic);
}

}  // namespace tg
