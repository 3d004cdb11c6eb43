/*
 * Runs the menu scene: it starts the music, offers a waiting daily gift and renews the daily state
 * whenever the online date turns.
 */
#include "screens/menu/game_menu_controller.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/quest_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "foundation/ui/loading_manager.h"
#include "screens/rewards/board_daily_gift.h"

namespace tg {
namespace {

/// Holds once the online clock has passed `moment`.
auto Past(DateTime moment) {
  return Until([moment] { return TimeOnline::Value() > moment; });
}

}  // namespace

void GameMenu_Controller::Describe(Fields& fields) {
  fields.Action("Home", this, &GameMenu_Controller::Home);
}

void GameMenu_Controller::OnStart() {
  constexpr int kLastStageOfLessons = 3;
  AudioManager::PlayMusicStatic("sound_track_menu");
  StartRoutine(IETurnDays());
  // The gift stays back until the first world's current stage is 4 or more.
  if (GameDatas::GetStageCurrent(1) > kLastStageOfLessons) PopDailyGift();
}

void GameMenu_Controller::PopDailyGift() {
  if (BoardDailyGift::IsGiftWaiting()) Board_UIs::Instance()->OpenBoard("BoardDailyGift");
}

Routine GameMenu_Controller::IETurnDays() {
  while (true) {
    // Fixed at the start of the round, so the wait below ends with the day that this round served,
    // even if the work runs up to midnight.
    const DateTime midnight = TimeOnline::Value().Date().AddDays(1);
    // Quests are checked before the events go out, so listeners redraw from the updated state.
    for (const QuestData* quest : ResourcesData::Instance().QuestDatas()) quest->CheckQuest();
    EventDispatcher::PostEvent(EventID::QuestChanged);
    EventDispatcher::PostEvent(EventID::DailyGiftChanged);
    co_await Past(midnight);
  }
}

void GameMenu_Controller::Home() { LoadingManager::LoadScene(SceneName::Start); }

}  // namespace tg
