#pragma once

#include <vector>

#include "battle/items/item_action.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/trigger.h"
#include "platform/scene/template.h"

namespace tg {

class ParticleTimer;

/// Heals everyone around it at once.
class ItemHealth : public ItemAction {
 public:
  void Describe(Fields& fields) override;
  void Action() override;

 private:
  LayerMask layerTarget;
  float percentHeal = 0;  ///< A share of full health, from 0 to 1.
};

/// Falls from the sky. Its clip calls `Attack` as it lands.
class ItemMeteor : public ItemAction {
 public:
  void Describe(Fields& fields) override;
  void Action() override;
  void Attack();

 private:
  LayerMask layerTarget;
  float damage = 0, range = 0;
};

/// Bursts into a poison that creeps along the roads.
class ItemMushroom : public ItemAction {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Action() override;

 private:
  /// Lists the centre of this cell, and those of all in range that roads connect to it.
  void Spread(glm::ivec2 cell, std::vector<Vec2>& points) const;
  Routine IEBurn();

  const Template* burnSource = nullptr;
  ClipName stateAction = "burst";
  LayerMask layerTarget;
  float timeBurn = 10, rangeBurn = 0.5f, damageBurn = 10, rangeSpread = 3;
};

/// A hole in the road that stays open for a while.
class ItemSpaceTunnel : public ItemAction {
 public:
  void Describe(Fields& fields) override;
  void Action() override { Restart(IEAction()); }

 private:
  Routine IEAction();

  Handle<ParticleTimer> particleTimer;
  Handle<Collider> col;  ///< That of its `SpaceTunnelMouth`.
};

/// Sends whoever walks in back to the start of their lane.
class SpaceTunnelMouth : public Trigger {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& visitor) override;

  const Template* effectSource = nullptr;
};

}  // namespace tg
