#pragma once

#include <array>

#include "foundation/ui/board_uis.h"
#include "foundation/ui/custom_image.h"
#include "foundation/ui/element_struct.h"
#include "screens/settings/profile.h"

namespace tg {

class InputField;
class LevelNode;
class Text;

/// A hero's tile: the portrait, grey while locked, and the level.
class ProfileHeroElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Sprite* sprite, int level, bool unlocked);

 private:
  Handle<CustomImage> icon;
  Handle<Text> levelText;
};

/// A tower's tile: grey while locked, and otherwise with the pips of its rank.
class ProfileTowerElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Sprite* sprite, int rank, bool unlocked);

 private:
  Handle<CustomImage> icon;
  Handle<LevelNode> levelNode;
};

/// Shows a profile.
class ProfileTable : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Profile shown);
  void CopyID();

 private:
  Handle<InputField> nameInput;
  Handle<Text> idText;
  std::array<Handle<Text>, kGameLevels.size()> starTexts;
  ElementStruct<ProfileHeroElement> heroStruct;
  ElementStruct<ProfileTowerElement> towerStruct;
  Profile profile;
};

/// The player's own profile, whose name can be edited.
class BoardProfile : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnBegin() override { table->Setup(Profile::GetMine()); }

 private:
  Handle<InputField> nameInput;
  Handle<ProfileTable> table;
};

}  // namespace tg
