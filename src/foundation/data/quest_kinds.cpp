/*
 * Works out how far each kind of quest has come, from the save, the hero and tower tables or other
 * quests. NewQuestData makes the blank record, and Describe fills it in. A QuestCompleteAllData
 * needs one more step: Link turns its names into pointers once the other quests are there, and
 * until then its count is 0.
 */
#include "foundation/data/quest_kinds.h"

#include <algorithm>
#include <charconv>

#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/extensions.h"

namespace tg {

void Quest3StarStageData::Describe(Fields& fields) {
  QuestData::Describe(fields);
  fields.Required("gameLevel", gameLevel);
  // The base has to be described first, because GetStage relies on `name`, which the content may
  // set.
  if (!fields.Optional("stage", stage)) GetStage();
}

std::string Quest3StarStageData::Description() const {
  constexpr std::string_view kStageColor = "C04200";
  return Format(ToLanguage(TextKey()), Extensions::ToColor(stage, kStageColor),
                ToLanguage(NameOf(gameLevel)));
}

int Quest3StarStageData::Current() const {
  return GameDatas::GetStarOfStage(world, stage, gameLevel);
}

// Parsing stops at the first character that isn't a digit, and `number` stays 0 if there is no
// prefix, no digits or too large a value, so one test below covers them all.
void Quest3StarStageData::GetStage() {
  constexpr std::string_view kPrefix = "QuestData";
  int number = 0;
  if (name.starts_with(kPrefix))
    std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
  if (number < 1) Fail("{}: 'stage' is missing, and the name '{}' doesn't tell it", where, name);
  // Quests 1 to 3 give stage 1, and 4 to 6 give stage 2; for 7, (7 - 1) / 3 + 1 = 3.
  stage = (number - 1) / std::ssize(kGameLevels) + 1;
}

void QuestCompleteAllData::Describe(Fields& fields) {
  QuestData::Describe(fields);
  fields.Required("questDatas", questNames);
  // A goal above the number of listed quests could never be reached.
  fields.Check(max <= std::ssize(questNames), "'max' is more than the quests that are listed");
}

int QuestCompleteAllData::Current() const {
  return std::ranges::count_if(questDatas, &QuestData::Claimed);
}

// Appends to questDatas, so a second call would count each quest twice. The pointers aren't owned:
// the quests must outlive this record.
void QuestCompleteAllData::Link(const std::vector<const QuestData*>& all) {
  for (const std::string& wanted : questNames) {
    const QuestData* found = nullptr;
    for (const QuestData* quest : all) {
      if (quest->world != world || quest->name != wanted) continue;
      // The first match is taken whatever its type; later ones replace it only if they have this
      // quest's own type.
      if (!found || quest->questType == questType) found = quest;
    }
    if (!found) Fail("{}: there is no quest '{}' in world {}", where, wanted, world);
    questDatas.push_back(found);
  }
}

void QuestOwnData::Describe(Fields& fields) {
  QuestData::Describe(fields);
  fields.Required("level", level);
}

std::string QuestOwnData::Description() const { return Format(ToLanguage(TextKey()), max, level); }

int QuestOwnHeroData::Current() const {
  return std::ranges::count_if(
      ResourcesData::Instance().HeroDatabases(),
      [this](const HeroDatabase* hero) { return hero->Unlocked() && hero->Level() >= level; });
}

int QuestOwnTowerData::Current() const {
  return std::ranges::count_if(
      ResourcesData::Instance().TowerDatabases(),
      [this](const TowerDatabase* tower) { return tower->Rank() >= level; });
}

std::unique_ptr<QuestData> NewQuestData(QuestKind kind) {
  switch (kind) {
    case QuestKind::threeStarStage:
      return std::make_unique<Quest3StarStageData>();
    case QuestKind::completeAll:
      return std::make_unique<QuestCompleteAllData>();
    case QuestKind::login:
      return std::make_unique<QuestLoginData>();
    case QuestKind::earnGem:
      return std::make_unique<QuestEarnGemData>();
    case QuestKind::killEnemies:
      return std::make_unique<QuestKillEnemiesData>();
    case QuestKind::useCrystal:
      return std::make_unique<QuestUseCrystalData>();
    case QuestKind::winStage:
      return std::make_unique<QuestWinStageData>();
    case QuestKind::ownHero:
      return std::make_unique<QuestOwnHeroData>();
    case QuestKind::ownTower:
      return std::make_unique<QuestOwnTowerData>();
  }
  Fail("{} is not a kind of quest", NameOf(kind));
}

}  // namespace tg
