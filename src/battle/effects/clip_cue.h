#pragma once

#include "battle/combat/tracks.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/actions.h"

namespace tg {

/// Calls actions on the event of one of its unit's clips, which gives an ability its flash and
/// sound.
class ClipCue : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("clip", clip);
    fields.Required("onEvent", onEvent);
  }
  void OnCreate() override {
    OnClipEvent(*this, clip, [this] { onEvent(); });
  }

 private:
  ClipName clip;
  Actions onEvent;
};

}  // namespace tg
