#pragma once

#include "platform/scene/component.h"

namespace tg {

class HeroLevelDisplay;
class PopupReplaceHero;
class TemplatePreview;
class Text;
struct HeroDatabase;

/// The selected hero and its pet, with the buttons that unlock it, level it and put it in the team.
class HeroMainProperties : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const HeroDatabase& hero);
  void Unlock();
  void Upgrade();
  /// Into the team; if that is full, asks who leaves.
  void Select();
  void Remove();

 private:
  Handle<TemplatePreview> heroRen, petRen;
  Handle<Text> damageText, hpText, heroNameText, priceUpgradeText, priceUnlockText;
  Handle<HeroLevelDisplay> levelDisplay;
  Handle<Object> buttonUnlock, buttonUpgrade, buttonSelect, buttonRemove, maxUpgradeObj;
  Handle<PopupReplaceHero> popupReplaceHero;
  const HeroDatabase* database = nullptr;
};

}  // namespace tg
