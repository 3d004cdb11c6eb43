#pragma once

#include <functional>

#include "battle/dragdrop/get_object.h"

namespace tg {

class Hero_Skill;
class SpriteRenderer;
class SquadTower_Attack;
class TowerPlacement;

/// A move order in the making: a line from the unit to the pointer.
class AllyObjectDrag : public Component, public IObjectDrag {
 public:
  void Describe(Fields& fields) override;
  void SetTarget(Object& ally) { unit = &ally; }

  void OnCancel() override { Owner().SetActive(false); }
  void OnDrag(Vec2 point) override;
  void OnDrop(Vec2 point) override;
  bool Active() const override;

 private:
  Handle<SpriteRenderer> line;
  LifeHandle unit;
};

/// A squad's rally flag, which can't leave its tower's range.
class SquadObjectDrag : public Component, public IObjectDrag {
 public:
  void SetTarget(SquadTower_Attack& squad);

  void OnBegin() override;
  void OnCancel() override;
  void OnDrag(Vec2 point) override;
  void OnDrop(Vec2 point) override;

 private:
  Handle<SquadTower_Attack> tower;
  Handle<TowerPlacement> towerPlacement;
};

class GuardObjectDrag : public SquadObjectDrag {};
class WolfObjectDrag : public SquadObjectDrag {};

/// Marks the area of a hero's skill.
class HeroSkillDrag : public Component, public IObjectDrag {
 public:
  /// `onStarted` runs if the skill is used.
  void SetTarget(Hero_Skill& aimed, std::function<void()> onStarted);

  void OnCancel() override { Owner().SetActive(false); }
  void OnDrag(Vec2 point) override { Owner().SetPosition(point); }
  void OnDrop(Vec2 point) override;
  bool Active() const override;

 private:
  Handle<Hero_Skill> skill;
  std::function<void()> callback;
};

}  // namespace tg
