#pragma once

#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;
struct PetDatabase;

/// One of a pet's skills; its place among its siblings says which.
class PetSkillElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const PetDatabase& pet);

 private:
  Handle<Image> icon;
  Handle<Text> nameText, descriptionText;
};

/// A pet's name, level, numbers and skills.
class PetProperties : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const PetDatabase& pet);

 private:
  Handle<Image> icon;
  Handle<Text> nameText, levelText, hpText, damageText;
};

}  // namespace tg
