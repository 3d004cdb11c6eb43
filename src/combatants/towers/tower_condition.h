#pragma once

#include <string>

#include "battle/combat/object_effect_manager.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/status_effects.h"

// What can befall a standing tower.

namespace tg {

/// Lets enemies disable a tower for a while. A disabled tower neither attacks nor uses its skill.
class Tower_Affect : public Component, public IDeactivate, public IObjectDestroy {
 public:
  void OnCreate() override { effectManager = Owner().RequireInChildren<ObjectEffectManager>(); }
  void Deactive(std::string effectName, float time) override;
  void OnObjectDestroyed() override;

  bool IsDeactive() const { return deactiveEffects.Any(); }

 private:
  Handle<ObjectEffectManager> effectManager;
  NamedEffects deactiveEffects;
};

/// The frenzy that a battle item gives a tower.
class Tower_Powerup : public Component, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { OnObjectDestroyed(); }
  void OnObjectDestroyed() override;

  /// A second call starts the time afresh.
  void Action(float time);
  /// Highlights the tower while an item is aimed at it.
  void Select(bool value) { selection->SetActive(value); }

  bool IsAction() const { return effect->IsActive(); }

 private:
  Handle<Object> effect, selection;
};

/// The little jump that a tower gives when it is upgraded or buffed.
class Tower_Jump : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("stateJump", stateJump); }

  void Action();

 private:
  std::string stateJump = "jump";
};

}  // namespace tg
