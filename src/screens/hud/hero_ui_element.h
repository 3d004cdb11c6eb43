#pragma once

#include "platform/scene/template.h"

namespace tg {

class CustomImage;
class Image;

/// A hero's portrait. While the hero is down it counts down, and then brings it back.
class HeroUIElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Object& hero);
  void RevivalImediate();

  Object* Current() const { return current; }

 private:
  Routine IERevival();
  void Revival();

  const Template* tombstoneSource = nullptr;
  Handle<Image> loadBar;
  Handle<CustomImage> icon;
  Handle<Object> current, tombstone;
};

}  // namespace tg
