#pragma once

#include <string>

#include "combatants/heroes/hero_attack.h"
#include "combatants/heroes/hero_skill.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// Selene, the ranger.

namespace tg {

/// Arrows, now and then a bunch of them, and a blow for whatever comes too close.
class Selene_Attack : public Hero_RangeAttack {
 public:
  void Describe(Fields& fields) override;

 private:
  std::string GetStateAttack() override;
  void AnimationState_Event(std::string_view animation, std::string_view event) override;
  void OnEventAttack() override;
  void FireBunchOfArrow();

  const Template *arrowSource = nullptr, *arrowAreaSource = nullptr;
  ClipName stateMeleeAttack;
};

class Selene_Data : public Hero_Data {
 public:
  float Damage() const override;
};

/// She fights harder while an archer tower stands within her range.
class Selene_Powerup : public Component, public IObjectInit, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override;
  void OnObjectInited() override;
  void OnObjectDestroyed() override { powerupObj->SetActive(false); }

  bool IsPowerup() const { return powerupObj->IsActive(); }

 private:
  Routine IEAction();

  Handle<Object> powerupObj;
  LayerMask layerTarget;
};

/// A chant that heals her and the allies around her.
class Selene_Mantra : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override { fields.Required("stateAction", stateAction); }
  void OnCreate() override;
  void OnObjectInited() override;

 private:
  Routine IEAttack();
  void Attack();

  ClipName stateAction;
  Handle<Hero_Data> data;
  Handle<Skeleton> anim;
};

/// Plants a magic bean.
class Selene_Skill : public Hero_Skill {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventSkill() override;

  const Template* magicBeanSource = nullptr;
};

}  // namespace tg
