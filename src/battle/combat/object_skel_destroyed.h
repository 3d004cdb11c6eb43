#pragma once

#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

namespace tg {

struct AudioPackClip;

/// The end of a unit that is knocked down: it falls, lies a while, fades and returns to its pool.
class ObjectSkel_Destroyed : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine IEDestroyed();

  const Template* smokeSource = nullptr;
  std::vector<const AudioPackClip*> sounds;
  ClipName stateDie = "die";
  Handle<Skeleton> anim;
};

}  // namespace tg
