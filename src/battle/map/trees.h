#pragma once

#include <vector>

#include "battle/combat/object_take_damage.h"
#include "platform/animation/skeleton.h"

namespace tg {

class ParticleSystem;

/// Gives its tree one of several skins, so that a wood does not repeat itself.
class TreeSkinRandom : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  std::vector<SkinName> skins;
};

/// Sways its tree now and then.
class TreeIdleRandom : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateIdle", stateIdle); }
  void OnStart() override { StartRoutine(IESway()); }

 private:
  Routine IESway();

  ClipName stateIdle;
};

/// The intake of a tree, which shakes and sheds leaves at every hit.
class Tree_TakeDamage : public Object_TakeDamage {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void DamageHandle(Damager& damager) override;

  ClipName stateHit;
  Handle<ParticleSystem> dropParticle;
  Handle<Skeleton> anim;
};

}  // namespace tg
