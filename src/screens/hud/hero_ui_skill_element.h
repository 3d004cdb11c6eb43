#pragma once

#include "battle/dragdrop/get_object_item.h"

namespace tg {

class CustomImage;
class Hero_Data;
class Image;
class Text;

/// The button of a hero's aimed skill. It holds some charges, and reloads them one at a time.
class HeroUISkillElement : public GetObjectItem {
 public:
  void Describe(Fields& fields) override;

  void Setup(Object& hero);
  Object* CreateObject() override;

  int Count() const { return count; }
  bool IsReady() const;
  Object* Current() const;

 private:
  Routine IEAction();
  void SetCount(int value);

  Handle<Text> countText;
  Handle<Image> loadBar;
  Handle<CustomImage> icon;
  Handle<Object> countObj;
  Handle<Hero_Data> data;
  int count = 0;
};

}  // namespace tg
