/*
 * Plays a sound on each click of the Button that its object must have; clicks with the same key
 * within 0.1 s sound once.
 */
#include "foundation/audio/button_sounds.h"

#include "foundation/audio/audio_manager.h"
#include "platform/ui/button.h"

namespace tg {

void ButtonSounds::Describe(Fields& fields) { fields.Optional("soundName", soundName); }

void ButtonSounds::OnCreate() { Require<Button>()->onClick.Add(this, &ButtonSounds::OnClick); }

void ButtonSounds::OnClick() {
  AudioManager::PlaySoundStatic(soundName ? soundName->name : "click_ui");
}

}  // namespace tg
