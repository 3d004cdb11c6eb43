#pragma once

#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;

/// A hero's level, and a bar of the experience that it has toward the next.
class HeroLevelDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int level, int exp, int expMax);

 private:
  Handle<Text> levelText, expText;
  Handle<Image> expBar;
};

}  // namespace tg
