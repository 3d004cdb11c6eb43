#pragma once

#include <string>
#include <vector>

#include "battle/combat/base_attack.h"
#include "foundation/data/enemy_id.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

namespace tg {

/// Uses one of its object's `Enemy27_Skill`s at intervals, drawn from those that can be used.
class Enemy27_Action : public Base_Attack {
 public:
  void Describe(Fields& fields) override { fields.Required("timeLoad", timeLoad); }
  float TimeAttack() const override { return timeLoad; }

 private:
  bool Attack() override;

  float timeLoad = 0;
};

class Enemy27_Skill : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateAction", stateAction); }
  void OnCreate() override;

  virtual bool CanAction() = 0;
  void Action();

 protected:
  virtual void OnEventSkill(std::string_view event) = 0;

 private:
  ClipName stateAction;
};

/// Raises enemies on the road ahead.
class Enemy27_Summon : public Enemy27_Skill {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override { return true; }

 private:
  void OnEventSkill(std::string_view) override { StartRoutine(IESummon()); }
  Routine IESummon();

  std::vector<EnemyID> childs;
  int countSpawn = 0;
};

/// Fires a soul at another target on each listed event of its animation.
class Enemy27_Weaken : public Enemy27_Skill {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override;

 private:
  void OnEventSkill(std::string_view event) override;

  const Template* bulletSource = nullptr;
  std::vector<std::string> eventAttacks;
  std::vector<Handle<Object>> posAttacks;
  std::vector<LifeHandle> targets;
};

}  // namespace tg
