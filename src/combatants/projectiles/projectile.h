#pragma once

#include "battle/combat/damager.h"
#include "battle/movement/movement.h"
#include "platform/scene/template.h"

namespace tg {

/// Whatever carries a hit record to its victims: a shot or an area effect. It names itself as the
/// record's weapon, since some enemies are proof against some kinds.
class Weapon : public Component {
 protected:
  void Strike(Object* target, Damager& damager);
  /// Hits everything on the layers within `range` of itself.
  void Splash(Damager& damager, float range, LayerMask layers);
  /// The same for a record that is used round after round. What its victims add to its damage ends
  /// with the round, or a critical storm would double every second.
  void SplashAgain(Damager& damager, float range, LayerMask layers);
  /// Leaves a pooled effect where it is.
  void Leave(const Template& effect, float scale);
};

/// A weapon that flies, by a movement component on the same object.
class Projectile : public Weapon {
 protected:
  /// From now on it points the way it flies. `drawn` is the direction that its picture points in.
  void FaceForward(Vec2 drawn);

  /// Where a target's centre is, or last was before it left the field.
  static PointGetter CentreOf(Object& target);
  /// How far a target has moved since now.
  static PointGetter DriftOf(Object& target);
};

/// The two looks of an arrow: flying, and stuck in the ground.
struct ArrowLooks {
  void Describe(Fields& fields) {
    fields.Required("arrow", arrow);
    fields.Required("arrowCrack", arrowCrack);
  }
  void SetStuck(bool stuck) const {
    arrow->SetActive(!stuck);
    arrowCrack->SetActive(stuck);
  }

  Handle<Object> arrow, arrowCrack;
};

}  // namespace tg
