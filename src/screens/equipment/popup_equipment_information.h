#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/equipment.h"
#include "platform/scene/component.h"

namespace tg {

class BoardHero;
class EquipmentElement;
class Image;
class Text;
struct Sprite;

/// What one rank brings to a piece. The first among its siblings stands for rank 2.
class EquipmentRankPropertyElement : public Component {
 public:
  void Describe(Fields& fields) override;

  int Rank() const { return Owner().SiblingIndex() + 2; }
  void Setup(std::string description, bool unlocked);

 private:
  Handle<Image> image;
  std::array<const Sprite*, kEquipmentRankMax> sprites{};
  Handle<Text> descriptionText;
  Handle<Object> lockObj;
};

/// All about one piece, with the buttons that level it up, put it on and take it off.
class PopupEquipmentInformation : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const Equipment& piece);
  void Equip();
  void Remove();
  void Upgrade();

 private:
  void ShowPrice();
  void ShowRanks();
  void ShowButtons();

  Handle<EquipmentElement> preview;
  Handle<Text> nameText, levelText, rankText, propertiesText, groupText, descriptionGroupText,
      priceUpgradeText;
  std::vector<Handle<EquipmentRankPropertyElement>> rankElements;
  Handle<BoardHero> boardHero;
  Handle<Object> buttonUpgrade, buttonRemove, buttonEquip, maxUpgradeObj;
  Handle<Image> heroEquippedIcon;
  Equipment equipment;
};

}  // namespace tg
