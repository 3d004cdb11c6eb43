#pragma once

#include <vector>

#include "foundation/data/tower_id.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"
#include "platform/scene/component.h"

namespace tg {

class CustomImage;
class Image;
class Template;
class UpgradeTowerInfo;
struct TowerDatabase;

/// One rank skill of a tower: in colour once it is bought, and dark until then.
class UpgradeTowerElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(const TowerDatabase& tower, int skill);
  void SetupImage(const TowerDatabase& tower, int skill);
  void Select();
  void Selection(bool value) { selection->SetActive(value); }

  const TowerDatabase& Database() const { return *database; }
  int Rank() const { return rank; }

 private:
  Handle<Image> icon;
  Handle<Object> selection;
  std::vector<Handle<CustomImage>> images;
  const TowerDatabase* database = nullptr;
  int rank = 0;
};

/// A kind of tower with its four skills, on a bar that fills as they are bought.
class UpgradeTowerGroup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void Setup(const TowerDatabase& tower);

 private:
  Handle<Image> icon, progress;
  std::vector<Handle<UpgradeTowerElement>> elements;
  const TowerDatabase* database = nullptr;
};

/// Where stars buy the rank skills of the current world's towers.
class BoardUpgradeTower : public Component, public IBoard, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Setup(); }

  void SelectElement(UpgradeTowerElement& element);
  UpgradeTowerElement* Current() const { return current; }
  /// Null for a tower of another world, and until the board has started.
  UpgradeTowerElement* GetElement(TowerID towerID, int rank) const;

  /// Whether it belongs to the current world, and the stars would pay for its next skill.
  static bool CanUpgradeSkillTower(const TowerDatabase& tower);
  bool NoticeActivate() const override;

 private:
  void Setup();

  const Template* source = nullptr;
  Handle<Object> parent;
  Handle<UpgradeTowerInfo> info;
  Handle<UpgradeTowerElement> current;
  std::vector<Handle<UpgradeTowerElement>> elements;
};

}  // namespace tg
