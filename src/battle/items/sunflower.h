#pragma once

#include <vector>

#include "battle/combat/base_attack.h"
#include "battle/items/item_action.h"
#include "battle/items/item_drag.h"
#include "platform/animation/skeleton.h"

namespace tg {

class Text;

/// A seed in the player's hand. It needs a cell of road to itself.
class SunflowerCloveDrag : public ItemSnapDrag {
 private:
  Object& SpawnItem() override;
  bool Accepts(glm::ivec2 cell) const override;
};

/// A planted seed, which counts down to a sunflower unless enemies destroy it first.
class SunFlowerClove : public ItemAction {
 public:
  void Describe(Fields& fields) override;
  void Action() override { Restart(IEGrow()); }

 private:
  Routine IEGrow();

  Handle<Text> timeText;
  const Template* sunflowerSource = nullptr;
  ClipName stateAppear = "appear";
  float timeGrow = 20;
};

/// Earns battle gold for as long as it lives.
class Sunflower : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Has it come up, and then start its life.
  void Action();
  float TimeAttack() const override { return 20; }
  bool CanAttack() const override;

 private:
  bool Attack() override;
  void Harvest() const;

  const Template* goldSource = nullptr;
  Handle<Object> posAttack;
  ClipName stateAppear = "appear", stateIdle = "idle", stateSkill = "skill";
  int bonus = 1;
  Handle<Skeleton> anim;
};

/// Dresses the sunflower for the current world.
class SunflowerSkin : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("skins", skins); }
  void OnCreate() override;

 private:
  std::vector<SkinName> skins;
};

}  // namespace tg
