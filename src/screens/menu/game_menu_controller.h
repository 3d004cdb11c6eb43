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
  /// Opens the daily gift if one is waiting.
  static void PopDailyGift();

 private:
  /// Starts the daily things over, on entry and at every midnight.
  static Routine IETurnDays();
};

}  // namespace tg
