#pragma once

#include <functional>
#include <vector>

#include "foundation/data/gift.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/element_struct.h"
#include "platform/animation/skeleton.h"

namespace tg {

class HeroLevelDisplay;
class Rect;
class RewardList;
class StageMissions;
class StarPoping;
class TemplatePreview;
class Text;
struct HeroDatabase;

/// A board that ends a battle, from which the player plays again or leaves for the menu.
class BoardOutcome : public Component, public IBoard {
 public:
  /// What comes first; it is handed the step that the player has chosen.
  using Continuation = std::function<void(std::function<void()>)>;

  void Describe(Fields& fields) override;

  void PlayAgain();
  void Quit();

 protected:
  Continuation onContinue;

 private:
  void GoOn(std::function<void()> next);
};

class BoardVictory : public BoardOutcome {
 public:
  void Describe(Fields& fields) override;

  void Setup(int stars, Continuation continuation, const std::vector<Gift>& gifts);
  /// Its own animation calls this once it has appeared.
  void PopStar();

 private:
  Handle<RewardList> rewardList;
  Handle<StarPoping> starPoping;
  Handle<StageMissions> stageMissions;
  int star = 0;
};

class BoardDefeat : public BoardOutcome {
 public:
  void Describe(Fields& fields) override;
  void OnBegin() override;

  void Setup(Continuation continuation) { onContinue = std::move(continuation); }

 private:
  Handle<Text> suggestionText;
};

/// Where a hero stood before a battle's experience was added.
struct HeroExpGain {
  const HeroDatabase* database;
  int levelOld, expOld;
};

/// A hero whose experience bar fills from the old value to the new.
class HeroExpElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const HeroExpGain& gain);

 private:
  Routine IEAction(HeroExpGain gain);
  Routine IEFill(int level, int from, int to);

  Handle<TemplatePreview> ren;
  Handle<Text> nameText;
  Handle<HeroLevelDisplay> levelDisplay;
};

/// The heroes of a battle side by side, on a board only as wide as they need and never narrower
/// than `least`, nor wider than its panel was made.
class BoardHeroExp : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;

  void Setup(const std::vector<HeroExpGain>& datas, std::function<void()> next);
  void Continue();

 private:
  void FitPanel();

  ElementStruct<HeroExpElement> heroStruct;
  Handle<Rect> panel;
  float least = 0, edge = 80, widest = 0;
  std::function<void()> onContinue;
};

/// The banner of an end board, which makes its entrance and then idles.
class EndGameAnimate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Require<Skeleton>()->PlayThenLoop(0, stateAppear, stateIdle); }

 private:
  ClipName stateAppear = "appear", stateIdle = "idle";
};

}  // namespace tg
