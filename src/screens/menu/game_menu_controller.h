#pragma once

#include "platform/scene/component.h"

namespace tg {

/// The menu scene, where the player is between battles.
class GameMenu_Controller : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  /// Goes back to the title.
  void Home();
};

}  // namespace tg
