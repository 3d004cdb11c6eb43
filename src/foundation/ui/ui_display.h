#pragma once

#include <string>

#include "foundation/data/game_level.h"
#include "foundation/events/event_id.h"
#include "platform/scene/component.h"

namespace tg {

class Animator;
class Text;

/// A label that shows one number, and draws it again at every post of an event.
class UIDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 protected:
  virtual void Setup() = 0;
  /// Writes the label, and bumps it if it has an animator.
  void Show(std::string value);

 private:
  Handle<Text> text;
  EventID eventID = EventID::None;
  Handle<Animator> anim;
};

class CrystalDisplay : public UIDisplay {
  void Setup() override;
};

class GemDisplay : public UIDisplay {
  void Setup() override;
};

/// The stars of one difficulty in the current world: those left to spend, and all that were earned.
class StarDisplay : public UIDisplay {
 public:
  void Describe(Fields& fields) override;

 private:
  void Setup() override;

  GameLevel gameLevel = GameLevel::normal;
};

}  // namespace tg
