#pragma once

#include "foundation/ui/board_uis.h"

namespace tg {

class Slider;

/// The volumes, and the ways to the language, the profile and the backup.
class BoardSettings : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Handle<Slider> soundSlider, musicSlider;
};

}  // namespace tg
