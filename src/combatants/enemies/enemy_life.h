#pragma once

#include <functional>

#include "battle/movement/enemy_motor.h"
#include "foundation/data/enemy_id.h"
#include "platform/animation/skeleton.h"

namespace tg {

/// Takes a beaten enemy off the count, and credits it to the quests.
void CountKill();

/// Pays for an enemy that is knocked down.
class Enemy_Destroyed : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnKnockedDown(Object& victim, Component* killer);

  float percentageGoldBonus = 0;
};

/// Takes an enemy that has reached the end of its road off the field, and with it some lives.
class Enemy_DestroyedEndRoad : public Component {
 public:
  void OnCreate() override;
};

/// Lets a summoned enemy make its entrance before its life begins.
class Enemy_Appear : public Component {
 public:
  /// Brings an enemy of a kind that has this component onto a road. It counts from now, and walks
  /// once it has appeared.
  static void Summon(EnemyID id, const Enemy_Motor::Progress& start);

  void Describe(Fields& fields) override { fields.Optional("stateAppear", stateAppear); }
  void OnCreate() override;

  /// `then` runs once the enemy has been started.
  void Appear(std::function<void()> then);

 private:
  ClipName stateAppear = "appear";
  std::function<void()> callback;
};

}  // namespace tg
