#pragma once

#include "foundation/save/save_prefs_value.h"

namespace tg {

/// The saved counters that quests watch. Each is shared by every quest of its kind.
namespace QuestValue {

inline const SavePrefsValue countEarnGemQuest{"countEarnGemQuest", 0, EventID::QuestChanged};
inline const SavePrefsValue countUseCrystal{"countUseCrystal", 0, EventID::QuestChanged};
inline const SavePrefsValue countKillEnemies{"countKillEnemies", 0, EventID::QuestChanged};
inline const SavePrefsValue countStageWin{"countStageWin", 0, EventID::QuestChanged};

void Raise(const SavePrefsValue& counter, int amount = 1);

}  // namespace QuestValue

}  // namespace tg
