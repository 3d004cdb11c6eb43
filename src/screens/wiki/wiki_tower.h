#pragma once

#include <vector>

#include "screens/wiki/wiki_element.h"

namespace tg {

class Text;
struct TowerDatabase;

/// The tile of one level of a tower, or of one of its branches.
class WikiTowerElement : public WikiElement {
 public:
  void Describe(Fields& fields) override;

  void Setup(const TowerDatabase& tower, int towerLevel, int towerBranch);
  void Select();

  bool IsUnlocked() const;
  const TowerDatabase& Database() const { return *database; }
  int Level() const { return level; }
  int Branch() const { return branch; }

 private:
  const TowerDatabase* database = nullptr;
  int level = 0, branch = 0;
};

/// The five tiles of a kind of tower: its three levels, then its two branches.
class WikiTowerGroup : public Component {
 public:
  void OnCreate() override;

  void Setup(const TowerDatabase& tower);
  /// Null while all are locked.
  WikiTowerElement* FirstUnlocked() const;

 private:
  std::vector<Handle<WikiTowerElement>> elements;
};

/// A tower's page: its picture, description and numbers.
class WikiTowerInformation : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const TowerDatabase& tower, int level, int branch);

 private:
  Handle<TemplatePreview> ren;
  Handle<Text> nameText, descriptionText, priceText, damageText, attackSpeedText, rangeText;
};

/// The encyclopedia's tab of the current world's towers. It opens on the first that has been built.
class WikiTower : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Setup(); }

  void SelectElement(WikiTowerElement& tile);

 private:
  void Setup();

  Handle<WikiTowerInformation> information;
  Handle<Object> noticeUnlockedObj;
  Handle<WikiTowerElement> current;
};

}  // namespace tg
