#pragma once

#include <vector>

#include "battle/combat/object_manager.h"
#include "foundation/data/enemy_id.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// What some enemies leave behind. Each listens for an event of the animation that its enemy dies
// by.

namespace tg {

/// Blows up, which hurts units and disables towers.
class Enemy_Explosive : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 protected:
  virtual const char* EffectName() const = 0;

 private:
  void Explode();

  ClipName stateExplosive;
  LayerMask layerTarget;
  float damageExplosive = 0, rangeExplosive = 0, timeDeactivate = 0;
};

class Enemy16_Explosive : public Enemy_Explosive {
  const char* EffectName() const override { return "FireRope"; }
};

class Enemy43_Explosive : public Enemy_Explosive {
  const char* EffectName() const override { return "Freeze"; }
};

/// Drops its loot: mostly gold, sometimes gems, rarely crystals.
class Enemy21_Bonus : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void Reward();
  void Announce(const Template& label, int amount) const;

  ClipName stateBonus;
  const Template *goldSource = nullptr, *crystalSource = nullptr, *gemSource = nullptr;
  int goldBonus = 0, gemBonus = 0, crystalBonus = 0;
};

/// Lets out another enemy, which takes its place in the count; so it carries no `Enemy_Destroyed`.
class Enemy24_Summon : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnObjectInited() override;

 private:
  void Summon();

  ClipName stateSummon;
  SkinName skinSmall, skinBig;
  std::vector<EnemyID> enemySmalls, enemyBigs;
  bool big = false;
};

}  // namespace tg
