#pragma once

#include "foundation/save/game_setup.h"
#include "foundation/util/singleton.h"

namespace tg {

/// The battle's purse and lives. Neither changes once the battle has ended.
class GamePlay_Data : public Singleton<GamePlay_Data> {
 public:
  static constexpr int MaxHealth() { return GameSetup::kLives; }

  void OnStart() override;

  int Gold() const { return gold; }
  void SetGold(int value);
  void AddGold(int amount) { SetGold(gold + amount); }

  int Health() const { return health; }
  /// Losing the last life loses the battle.
  void SetHealth(int value);

 private:
  int gold = 0, health = MaxHealth();
};

}  // namespace tg
