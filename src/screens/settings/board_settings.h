#pragma once

#include "foundation/ui/board_uis.h"

namespace tg {

class Slider;

/// Sets the sliders to the volumes of sound and music, and has them change those for `owner`'s
/// life.
void BindVolumeSliders(Component& owner, Slider& sound, Slider& music);

/// The volumes, and the ways to the language, the profile and the backup.
class BoardSettings : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Handle<Slider> soundSlider, musicSlider;
};

}  // namespace tg
