#pragma once

#include "foundation/data/object_data.h"

namespace tg {

/// The numbers of an enemy.
struct EnemyData : CharacterData {
  void Describe(Fields& fields) override;

  int price = 0;  ///< The battle gold for knocking it down.
  int life = 0;   ///< The lives that it takes at the end of its road.
};

/// The numbers that every boss has.
struct BossData : EnemyData {
  void Describe(Fields& fields) override;

  float timeLoadSkill = 0;  ///< Seconds between its actions.
};

struct Boss1Form1Data : BossData {
  void Describe(Fields& fields) override;

  float timeRope = 0, timeStun = 0;
};

struct Boss1Form2Data : BossData {};

struct Boss2Data : BossData {
  void Describe(Fields& fields) override;

  float timeFreeze = 0;
};

}  // namespace tg
