#pragma once

#include "platform/scene/component.h"

namespace tg {

/// The title screen.
class GameStart_Controller : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  /// A new player goes straight into the first battle; anyone else to the menu.
  void Continue();
};

/// Writes the game's version into its label.
class VersionDisplay : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
