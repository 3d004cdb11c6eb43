#pragma once

#include "battle/combat/tracks.h"
#include "platform/animation/skeleton.h"

namespace tg {

/// Shows an effect on the event of one of its unit's clips, which gives an ability its flash and
/// sound. The effect hides itself.
class ClipCue : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("clip", clip);
    fields.Required("effect", effect);
  }
  void OnCreate() override {
    OnClipEvent(*this, clip, [this] { effect->SetActive(true); });
  }
  // Or it would go off again when the unit next leaves its pool.
  void OnDisable() override {
    if (effect) effect->SetActive(false);
  }

 private:
  ClipName clip;
  Handle<Object> effect;
};

}  // namespace tg
