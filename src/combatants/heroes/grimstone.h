#pragma once

#include "combatants/heroes/hero_attack.h"
#include "combatants/heroes/hero_body.h"
#include "combatants/heroes/hero_skill.h"
#include "platform/scene/template.h"

// Grimstone, the mountain warden.

namespace tg {

/// Hammer blows, which may raise a pillar in the enemies' way or call lightning down.
class Grimstone_Attack : public Hero_MeleeAttack {
 public:
  void Describe(Fields& fields) override;

 private:
  void Attack(Object& chosen) override;
  void OnEventAttack() override;

  const Template *stonePillarSource = nullptr, *lightningSource = nullptr;
};

class Grimstone_Slow : public Hero_Aura {
 private:
  bool Unlocked() const override { return Require<Hero_Data>()->HasIntrinsic(2); }
  void Touch(Object& target) override;
};

/// A leap that stuns and hurts everything around his landing. He stays where he lands.
class Grimstone_Skill : public Hero_Skill {
 public:
  void Describe(Fields& fields) override;
  void StartAction(Vec3 point, const std::function<void()>& callback) override;

 private:
  void OnEventSkill() override;

  const Template* explosiveSource = nullptr;
  Handle<Object> posSkill;
};

}  // namespace tg
