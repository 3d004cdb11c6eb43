#pragma once

#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;
struct HeroDatabase;

/// A member of the team, who gives up its place when tapped.
class HeroReplaceElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const HeroDatabase& hero);
  void Select();
  const HeroDatabase& Database() const { return *database; }

 private:
  Handle<Image> icon;
  Handle<Text> levelText;
  const HeroDatabase* database = nullptr;
};

/// Asks who leaves a full team to make room for another hero.
class PopupReplaceHero : public Component {
 public:
  void Setup(const HeroDatabase& incoming);
  void SelectElement(const HeroReplaceElement& element);

 private:
  const HeroDatabase* database = nullptr;
};

}  // namespace tg
