#pragma once

#include "battle/dragdrop/get_object_item.h"

namespace tg {

/// On a unit that walks wherever it is sent.
class AllyGetMovement : public GetObjectItem {
 public:
  Object* CreateObject() override;
};

/// On a hero's portrait, which stands in for the hero.
class HeroUIGetMovement : public GetObjectItem {
 public:
  void OnSelect(bool selected) override;
  Object* CreateObject() override;

 private:
  AllyGetMovement* Hero() const;
};

/// On a tower's unit. Dragging it moves the rally flag of its whole squad.
class SquadGetMovement : public GetObjectItem {
 public:
  void OnStart() override {}
  void OnEnable() override { ShowMark(false); }
  void OnSelect(bool selected) override;
  Object* CreateObject() override;

 protected:
  virtual const char* DragName() const = 0;
};

class GuardGetMovement : public SquadGetMovement {
  const char* DragName() const override { return "GuardObjectDrag"; }
};

class WolfGetMovement : public SquadGetMovement {
  const char* DragName() const override { return "WolfObjectDrag"; }
};

}  // namespace tg
