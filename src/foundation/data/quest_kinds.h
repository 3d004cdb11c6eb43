#pragma once

#include <memory>

#include "foundation/data/game_level.h"
#include "foundation/data/quest_data.h"
#include "foundation/data/quest_value.h"

namespace tg {

/// Earn stars on one stage of the quest's world.
struct Quest3StarStageData : QuestData {
  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override { return {TextKey(), NameOf(gameLevel)}; }
  std::string Description() const override;
  int Current() const override;
  /// Takes the stage from a name such as "QuestData7", at three quests to a stage.
  void GetStage();

  int stage = 0;
  GameLevel gameLevel = GameLevel::normal;

 protected:
  std::string TextKey() const override { return "describe_quest_3starStage"; }
};

/// Claim other quests of the same world.
struct QuestCompleteAllData : QuestData {
  void Describe(Fields& fields) override;
  int Current() const override;
  /// Finds the quests that the content names. One of its own type goes before a namesake.
  void Link(const std::vector<const QuestData*>& all);

  std::vector<const QuestData*> questDatas;

 protected:
  std::string TextKey() const override { return "describe_quest_countCompleteAll"; }

 private:
  std::vector<std::string> questNames;
};

/// Start the game.
struct QuestLoginData : QuestData {
  int Current() const override { return 1; }

 protected:
  std::string TextKey() const override { return "describe_quest_login"; }
};

/// A quest that watches one of the shared counters, and clears it when it starts over.
struct QuestCounterData : QuestData {
  int Current() const override { return Counter().IntValue(); }

 protected:
  virtual const SavePrefsValue& Counter() const = 0;
  void OnResetQuest() const override { Counter().SetIntValue(0); }
};

struct QuestEarnGemData : QuestCounterData {
 protected:
  const SavePrefsValue& Counter() const override { return QuestValue::countEarnGemQuest; }
  std::string TextKey() const override { return "describe_quest_countEarnGem"; }
};

struct QuestKillEnemiesData : QuestCounterData {
 protected:
  const SavePrefsValue& Counter() const override { return QuestValue::countKillEnemies; }
  std::string TextKey() const override { return "describe_quest_countKillEnemies"; }
};

struct QuestUseCrystalData : QuestCounterData {
 protected:
  const SavePrefsValue& Counter() const override { return QuestValue::countUseCrystal; }
  std::string TextKey() const override { return "describe_quest_countUseCrystal"; }
};

struct QuestWinStageData : QuestCounterData {
 protected:
  const SavePrefsValue& Counter() const override { return QuestValue::countStageWin; }
  std::string TextKey() const override { return "describe_quest_countWinStage"; }
};

/// Have so many of something at `level` or above.
struct QuestOwnData : QuestData {
  void Describe(Fields& fields) override;
  std::string Description() const override;

  int level = 0;
};

struct QuestOwnHeroData : QuestOwnData {
  int Current() const override;

 protected:
  std::string TextKey() const override { return "describe_quest_countOwnHero"; }
};

/// The level of a kind of tower is its rank.
struct QuestOwnTowerData : QuestOwnData {
  int Current() const override;

 protected:
  std::string TextKey() const override { return "describe_quest_countOwnTower"; }
};

/// How content names the kinds.
enum class QuestKind {
  threeStarStage,
  completeAll,
  login,
  earnGem,
  killEnemies,
  useCrystal,
  winStage,
  ownHero,
  ownTower
};

std::unique_ptr<QuestData> NewQuestData(QuestKind kind);

}  // namespace tg
