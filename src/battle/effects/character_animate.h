#pragma once

#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/scene/component.h"

namespace tg {

/// Loops a unit's walk while it moves, and its idle while it stands.
class CharacterAnimate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  ClipName stateIdle = "idle", stateRun = "run";

 private:
  Handle<Skeleton> anim;
  Vec3 oldPos{0};
};

/// Gives each copy of a unit one of several walks.
class CharacterAnimateRandom : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateRuns", stateRuns); }
  void OnCreate() override;

 private:
  std::vector<ClipName> stateRuns;
};

}  // namespace tg
