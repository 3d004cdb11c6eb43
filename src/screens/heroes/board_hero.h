#pragma once

#include <vector>

#include "foundation/data/hero_id.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"

namespace tg {

class EquipmentSlotManager;
class HeroElement;
class HeroMainProperties;
class HeroSkills;
class PopupEquipmentProperties;
class Template;
struct HeroDatabase;

/// Where the player looks at the heroes, improves them and picks the team. It shows either the
/// selected hero or the merging of equipment.
class BoardHero : public Component, public IBoard, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { GenerateHeroList(); }
  void OnClose() override { ViewHero(true); }

  /// Whether the merge view is shown.
  static bool Compose();
  static void SetCompose(bool value);

  void SelectElement(HeroElement* element);
  void ShowHero(HeroID heroID);
  void ViewHero(bool value);
  void ShowEquipmentProperties();
  /// The selected hero, if there is one.
  const HeroDatabase* Hero() const;
  /// Whether any hero has a point to spend.
  bool NoticeActivate() const override;

 private:
  void GenerateHeroList();

  const Template* heroElementSource = nullptr;
  Handle<Object> heroElementParent, heroView, equipmentCompose;
  Handle<HeroMainProperties> mainProperties;
  Handle<HeroSkills> skills;
  Handle<EquipmentSlotManager> equipmentSlotManager;
  Handle<PopupEquipmentProperties> popupEquipmentProperties;
  std::vector<Handle<HeroElement>> elements;
  Handle<HeroElement> current;
};

}  // namespace tg
