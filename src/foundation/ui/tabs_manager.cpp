/*
 * Opens one page by its index, hides the others and tells each button whether its page is the open
 * one. The buttons show that on their image, by a colour or by a sprite.
 */
#include "foundation/ui/tabs_manager.h"

#include "platform/ui/image.h"

namespace tg {

void ButtonTab_ChangeColor::Describe(Fields& fields) {
  fields.Required("normalColor", normalColor);
  fields.Required("selectedColor", selectedColor);
}

void ButtonTab_ChangeColor::Activate(bool selected) {
  Require<Image>()->look.color = selected ? selectedColor : normalColor;
}

void ButtonTab_ChangeSprite::Describe(Fields& fields) {
  fields.Required("normalSprite", normalSprite);
  fields.Required("selectedSprite", selectedSprite);
}

void ButtonTab_ChangeSprite::Activate(bool selected) {
  Require<Image>()->sprite = selected ? selectedSprite : normalSprite;
}

void TabsManager::Describe(Fields& fields) {
  fields.Required("buttonTabs", buttonTabs);
  fields.Required("tabs", tabs);
  fields.Optional("tabCurrent", tabCurrent);
  // `SetTab` walks both lists with one index, so a shorter `buttonTabs` would be read past its
  // end.
  fields.Check(buttonTabs.size() == tabs.size(), "each tab needs a button and a page");
  fields.Action("SetTab", this, &TabsManager::SetTab);
}

void TabsManager::SetTab(int tabIndex) {
  tabCurrent = tabIndex;
  // An index that matches no page leaves them all hidden and their buttons unselected.
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i]->SetActive(i == tabIndex);
    buttonTabs[i]->Activate(i == tabIndex);
  }
}

}  // namespace tg
