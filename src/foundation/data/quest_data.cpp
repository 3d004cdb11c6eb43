/*
 * Reads the common part of a quest and keeps its flags in the save, under its type and Name(). A
 * subclass supplies Current, which is measured against max. CheckQuest does the daily turnover: it
 * moves the reset time on and then clears both claims and whatever the subclass adds in
 * OnResetQuest.
 */
#include "foundation/data/quest_data.h"

#include <algorithm>

#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "platform/assets/fields.h"

namespace tg {

void QuestData::Describe(Fields& fields) {
  fields.Skip("kind");
  fields.Optional("name", name);
  fields.Optional("world", world);
  fields.Optional("eventIDs", eventIDs);
  fields.Required("questType", questType);
  fields.Required("gifts", gifts);
  fields.Required("max", max);
  // Progress divides by max, and a goal of 0 would be met at once.
  fields.Check(max > 0, "'max' must be above 0");
}

// Part of what the save goes by: "QuestData7" in world 2 gives "QuestData7_World2". Changing
// either loses sight of the saved claims.
std::string QuestData::Name() const { return fmt::format("{}_World{}", name, world); }
std::string QuestData::Description() const { return Format(ToLanguage(TextKey()), max); }

float QuestData::Progress() const {
  return std::clamp(static_cast<float>(Current()) / max, 0.f, 1.f);
}

bool QuestData::Claimed() const { return GameDatas::IsClaimedQuest(questType, Name()); }
void QuestData::SetClaimed(bool value) const { GameDatas::ClaimQuest(questType, Name(), value); }
bool QuestData::ClaimedByAds() const { return GameDatas::IsClaimedQuestByAds(questType, Name()); }

void QuestData::SetClaimedByAds(bool value) const {
  GameDatas::ClaimQuestByAds(questType, Name(), value);
}

DateTime QuestData::TimeQuest() const { return GameDatas::GetTimeQuest(questType, Name()); }

void QuestData::SetTimeQuest(DateTime value) const {
  GameDatas::SetTimeQuest(questType, Name(), value);
}

void QuestData::CheckQuest() const {
  if (questType != QuestType::daily) return;
  const DateTime now = TimeOnline::Value();
  const DateTime nextReset = now.Date().AddDays(1);
  // A clock that was put back would hold the quest until the day it had been put forward to. It
  // starts over at the next midnight instead, and pays nothing more meanwhile.
  if (TimeQuest() > nextReset) return SetTimeQuest(nextReset);
  // With the reset due at 00:00 on Tuesday, nothing happens up to that moment; a check at noon
  // sets 00:00 on Wednesday and resets once, however many days were missed.
  if (TimeQuest() >= now) return;
  SetTimeQuest(nextReset);
  ResetQuest();
}

void QuestData::ResetQuest() const {
  SetClaimed(false);
  SetClaimedByAds(false);
  OnResetQuest();
}

}  // namespace tg
