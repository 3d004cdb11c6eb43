#pragma once

#include "foundation/ui/board_uis.h"
#include "foundation/ui/loading_manager.h"
#include "platform/input/pointer_event.h"

namespace tg {

class PriorityEnemyDisplay;
class Slider;
class Text;
struct EnemyDatabase;

/// A board from which the battle can be begun again or left.
class BoardEndGame : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;

  void PlayAgain() { LoadingManager::Reload(); }
  void Quit() { LoadingManager::LoadScene(SceneName::Menu); }
};

class BoardPause : public BoardEndGame {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Handle<Text> stageText;
  Handle<Slider> soundSlider, musicSlider;
};

/// Warns, before the first wave, of the enemy that will come in double numbers.
class BoardNoticePriorityEnemy : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;

  void Setup(const EnemyDatabase& database);

 private:
  Handle<PriorityEnemyDisplay> enemyDisplay;
};

/// A picture story. A tap finishes the page's animation, or else turns the page.
class BoardStory : public Component, public IBoard, public IPointerClick {
 public:
  void Describe(Fields& fields) override;
  void OnBegin() override { Restart(IEAction()); }
  void OnPointerClick(const PointerEvent&) override { Skip(); }

  void Skip() { ignore = true; }

 private:
  Routine IEAction();
  void SetStep(int value);

  int step = 0;  ///< The page that shows, from 1.
  bool ignore = false;
};

}  // namespace tg
