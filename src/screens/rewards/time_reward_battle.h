#pragma once

#include <map>
#include <vector>

#include "platform/animation/skeleton.h"

namespace tg {

class Template;
class TimeReward_Battle_Enemy;

/// The skirmish that decorates the idle reward: it sends enemies at the hero, one after another.
class TimeReward_Battle_Controller : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Restart(IEAction()); }

  std::vector<Handle<TimeReward_Battle_Enemy>> enemies;

 private:
  Routine IEAction();
  void Spawn();

  Handle<Object> posSpawn, posPlayer, enemiesParent;
  std::vector<const Template*> sources;
  std::map<const Template*, std::vector<Handle<TimeReward_Battle_Enemy>>> pool;
};

/// An enemy of that skirmish, which walks up and is struck down.
class TimeReward_Battle_Enemy : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

  void Init();
  void TakeDamage(float damage);

 private:
  ClipName stateDie = "die";
  float hpMax = 1, hpCurrent = 0;
  Handle<Skeleton> anim;
  Handle<TimeReward_Battle_Controller> controller;
};

/// Its hero, who strikes whatever comes within reach.
class TimeReward_Battle_Hero : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateAttacks", stateAttacks); }
  void OnCreate() override;
  void OnEnable() override { Restart(IEAction()); }

 private:
  Routine IEAction();
  TimeReward_Battle_Enemy* FindTarget() const;

  std::vector<ClipName> stateAttacks;
  Handle<TimeReward_Battle_Controller> controller;
  Handle<Skeleton> anim;
  Handle<TimeReward_Battle_Enemy> target;
};

}  // namespace tg
