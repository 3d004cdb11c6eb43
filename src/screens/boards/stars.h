#pragma once

#include <array>
#include <vector>

#include "foundation/data/game_level.h"
#include "platform/assets/sprite.h"
#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;

/// A row of stars in the look of a difficulty.
class Star : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetStar(int value, GameLevel gameLevel);

 private:
  std::vector<Handle<Image>> stars;
  std::array<const Sprite*, 3> starSprites{};
};

/// Pops the stars of its object's row in, one after another.
class StarPoping : public Component {
 public:
  void Init() { Show(0); }
  void SetStar(int value) { Restart(IEAction(value)); }

 private:
  Routine IEAction(int value);
  void Show(int value);
};

class StageMissionElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::string describe, bool met);

 private:
  Handle<Text> describeText;
  Handle<Object> checkObj;
};

/// What each of a stage's three stars asks for, the easiest first.
class StageMissions : public Component {
 public:
  void Setup(int stars);
};

}  // namespace tg
