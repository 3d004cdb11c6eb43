#pragma once

#include <map>
#include <vector>

#include "foundation/data/game_level.h"
#include "foundation/ui/board_uis.h"

namespace tg {

class CustomImage;
class RewardList;
class StageMissions;
class Star;
class Template;
class TemplatePreview;
class Text;
struct EnemyDatabase;

/// The button of one difficulty.
class StageLevel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(bool isOpen);
  void Select();

  GameLevel gameLevel = GameLevel::normal;

 private:
  void ShowSelection();

  Handle<Object> selecttion, lockedObj;
  Handle<CustomImage> icon;
  bool open = false;
};

/// The enemy that a stage sends most of.
class PriorityEnemyDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Null hides it.
  void Setup(const EnemyDatabase* enemy);
  void ShowInfo();

 private:
  Handle<TemplatePreview> ren;
  Handle<Text> nameText;  ///< Optional.
};

/// What the player sees of a stage before its battle, and where the difficulty is chosen.
class BoardSelectStage : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  /// Starts on the highest difficulty that is open.
  void Setup(int selected);
  void Play();

 private:
  void ShowMap();
  void ShowGameLevel();

  Handle<Text> titleText;
  Handle<TemplatePreview> preview;
  Handle<RewardList> rewardList;
  Handle<Star> starDisplay;
  Handle<StageMissions> stageMissions;
  std::vector<Handle<StageLevel>> stageLevels;
  Handle<PriorityEnemyDisplay> priorityEnemy;
  std::map<int, const Template*> pictures;  ///< By stage.
  int stage = 1;
};

}  // namespace tg
