#pragma once

#include "foundation/ui/notice_node.h"
#include "platform/scene/component.h"

namespace tg {

class CustomImage;
class Text;
struct HeroDatabase;

/// One hero in the list of the hero board.
class HeroElement : public Component, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const HeroDatabase& hero);
  void Select();
  void Selection(bool value) { selection->SetActive(value); }
  const HeroDatabase& Database() const { return *database; }
  bool NoticeActivate() const override;

 private:
  Handle<CustomImage> icon;
  Handle<Text> levelText;
  Handle<Object> selectedObj;  ///< The hero is in the team.
  Handle<Object> selection;    ///< The board shows this hero.
  const HeroDatabase* database = nullptr;
};

}  // namespace tg
