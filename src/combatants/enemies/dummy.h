#pragma once

#include <vector>

#include "battle/combat/object_data.h"
#include "platform/animation/skeleton.h"

namespace tg {

struct AudioPackClip;

/// The health of a decoy, which is that of the enemy it stands in for.
class Dummy_Data : public Object_Data {
 public:
  void Describe(Fields&) override {}

  float HpMax() const override { return maxHp; }
  void Setup(float hpCurrent, float most);

 private:
  float maxHp = 1;
};

/// A harmless figure that takes an enemy's place, and its hits, for a few seconds.
class Dummy : public Component {
 public:
  void Describe(Fields& fields) override;

  void Attack(Object& target, float time) { Restart(IEAction(&target, time)); }

 private:
  Routine IEAction(Handle<Object> target, float time);

  ClipName stateAppear = "appear";
  std::vector<ClipName> stateIdles;
  std::vector<const AudioPackClip*> sounds;
};

}  // namespace tg
