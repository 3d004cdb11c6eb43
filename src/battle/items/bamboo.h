#pragma once

#include "battle/combat/object_manager.h"
#include "battle/items/item_action.h"
#include "battle/items/item_drag.h"
#include "platform/animation/skeleton.h"

namespace tg {

/// Stands three clumps of bamboo in a line across a road.
class BambooBush : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The way that the road runs. With none, the clumps stand together.
  void SetDirection(Vec2 direction);
  Vec2 Direction() const { return directionCurrent; }

 private:
  Handle<Object> bambooCenter, bambooLeft, bambooRight;
  Vec2 directionCurrent{0};
};

/// Previews the wall, a little above the finger so that it can be seen.
class ItemBambooDrag : public ItemSnapDrag {
 public:
  void Describe(Fields& fields) override;
  void OnDrag(Vec2 point) override;

 private:
  Object& SpawnItem() override;
  bool Accepts(glm::ivec2 cell) const override;

  Handle<BambooBush> bush;
};

/// The wall, whose clumps enemies must stop to fight.
class ItemBamboo : public ItemAction {
 public:
  void Action() override;
};

/// One clump, which shoots up, stands a while and sinks again.
class Bamboo : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnObjectInited() override;

 private:
  ClipName stateAppear = "appear", stateIdle = "idle", stateDisappear = "disappear";
  Handle<Skeleton> anim;
};

}  // namespace tg
