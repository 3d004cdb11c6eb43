#pragma once

#include <vector>

#include "battle/combat/object_manager.h"
#include "foundation/audio/audio_pack_clip.h"

namespace tg {

/// An ally's rally point: the place that it defends, and goes back to.
class Ally_Controller : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override { fields.Optional("sounds", sounds); }
  void OnObjectInited() override { posFlag = Position(); }

  /// A move order. It breaks off any fight.
  void SetDestination(Vec3 point);
  void PlaySound() const;

  Vec3 posFlag{0};
  Signal<Vec3> onSetDestination;

 private:
  std::vector<const AudioPackClip*> sounds;
};

}  // namespace tg
