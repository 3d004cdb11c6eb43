#pragma once

#include <vector>

#include "battle/movement/path.h"
#include "foundation/data/enemy_id.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

namespace tg {

/// Rises on a road, throws eggs that hatch into enemies, and sinks away.
class SummoningPile : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(const Lanes& lanes, float along);

 private:
  Routine IEAction();
  void Throw();

  const Template* bulletSource = nullptr;
  Handle<Object> posAttack;
  ClipName stateAppear = "appear", stateDisappear = "disappear", stateIdle = "idle",
           stateAttack = "attack";
  std::vector<EnemyID> enemies;
  int count = 4;

  const Lanes* path = nullptr;
  float distance = 0;
};

}  // namespace tg
