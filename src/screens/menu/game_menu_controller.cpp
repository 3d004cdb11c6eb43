#include "screens/menu/game_menu_controller.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/loading_manager.h"

namespace tg {

void GameMenu_Controller::Describe(Fields& fields) {
  fields.Action("Home", this, &GameMenu_Controller::Home);
}

void GameMenu_Controller::OnStart() { AudioManager::PlayMusicStatic("sound_track_menu"); }

void GameMenu_Controller::Home() { LoadingManager::LoadScene(SceneName::Start); }

}  // namespace tg
