/*
 * Keeps the battle's gold and lives behind setters that ignore writes after the end and post an
 * event for each one they accept. Running out of lives ends the battle as a defeat.
 */
#include "battle/controller/game_play_data.h"

#include "battle/controller/game_play_controller.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_setup.h"

namespace tg {

void GamePlay_Data::OnStart() {
  SetGold(GameSetup::Gold());
  SetHealth(MaxHealth());
}

void GamePlay_Data::SetGold(int value) {
  if (GamePlay_Controller::HasEnded()) return;
  gold = value;
  EventDispatcher::PostEvent(EventID::GoldChanged, gold);
}

void GamePlay_Data::SetHealth(int value) {
  if (GamePlay_Controller::HasEnded()) return;
  // Once for each enemy through the gate, however many lives it takes.
  if (value < health) AudioManager::PlaySoundStatic("life_lost");
  // An enemy that costs 3 lives when 1 is left brings this to 0, not below.
  health = std::max(value, 0);
  // EndGame makes HasEnded true, so later calls return early and this happens once. The event
  // below is still posted, so its listeners hear of the 0.
  if (health == 0) GamePlay_Controller::Instance()->EndGame(false, true);
  EventDispatcher::PostEvent(EventID::HealthChanged, health);
}

}  // namespace tg
