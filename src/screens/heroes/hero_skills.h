#pragma once

#include <vector>

#include "foundation/ui/notice_node.h"
#include "platform/scene/component.h"

namespace tg {

class CustomImage;
class Image;
class LevelNode;
class Text;
struct HeroDatabase;

/// Whether the player owns the hero, and it has a point and a skill that could take it.
bool CanRaiseSkill(const HeroDatabase& hero);

/// One of a hero's skills; its place among its siblings says which.
class HeroSkillElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const HeroDatabase& hero);
  void Select();
  void Selection(bool value) { selection->SetActive(value); }
  int SkillIndex() const { return Owner().SiblingIndex() + 1; }

 private:
  Handle<Image> image;
  Handle<LevelNode> levelNode;
  Handle<Object> selection;
  Handle<Text> lockedNotice;
  std::vector<Handle<CustomImage>> images;  ///< Black while the skill is locked.
};

/// The selected hero's skills, on which its points are spent.
class HeroSkills : public Component, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const HeroDatabase& hero);
  void SelectElement(HeroSkillElement& element);
  void Upgrade();
  /// Takes back the points of the selected skill.
  void ResetPoint();
  bool NoticeActivate() const override { return database && CanRaiseSkill(*database); }

 private:
  void ShowDescription();
  void SetupState();

  std::vector<Handle<HeroSkillElement>> elements;
  Handle<Text> heroPointText, skillNameText, skillDescriptionText;
  Handle<Object> button, buttonUpgrade;
  const HeroDatabase* database = nullptr;
  Handle<HeroSkillElement> current;
  int skillIndex = 0;
};

}  // namespace tg
