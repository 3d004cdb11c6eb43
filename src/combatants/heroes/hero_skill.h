#pragma once

#include <functional>

#include "combatants/heroes/hero_data.h"
#include "platform/animation/skeleton.h"

namespace tg {

struct AudioPackClip;

/// The skill that the player aims. Its effect lands on the event of its animation.
class Hero_Skill : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// `callback` runs as the skill starts.
  virtual void StartAction(Vec3 point, const std::function<void()>& callback);

  float Range() const { return data->Record().rangeSkill; }
  bool IsSkillAction() const;
  bool Active() const { return data->IsLife(); }
  SharedDamager MakeDamager();

 protected:
  virtual void OnEventSkill() = 0;
  LayerMask LayerTarget() const;

  Handle<Hero_Data> data;
  Vec3 skillPoint{0};

 private:
  Handle<Object> bodyRotate;
  const AudioPackClip* sound = nullptr;
  ClipName stateSkill = "skill";
  Handle<Skeleton> anim;
};

}  // namespace tg
