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
  /// The skeleton's tracks, which the choice of clip reads.
  void FetchAhead() const {
    if (anim) __builtin_prefetch(anim->TrackState());
  }

 private:
  // What every frame reads comes first, and the walk before the idle: most of a crowd walks.
  Skeleton* anim = nullptr;  ///< Of its own object, and so as long-lived as this one.
  Vec3 oldPos{0};

 public:
  ClipName stateRun = "run", stateIdle = "idle";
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
