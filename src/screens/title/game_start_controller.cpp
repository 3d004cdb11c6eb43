/*
 * Plays the title music and, on Continue, either opens the menu or sends a new player into the
 * first battle; a second component fills the version label from a text file.
 */
#include "screens/title/game_start_controller.h"

#include "battle/map/stage_maps.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/ui/loading_manager.h"
#include "platform/base/paths.h"
#include "platform/ui/text.h"
#include "screens/menu/stage_map.h"

namespace tg {

void GameStart_Controller::Describe(Fields& fields) {
  fields.Action("Continue", this, &GameStart_Controller::Continue);
}

void GameStart_Controller::OnStart() { AudioManager::PlayMusicStatic("sound_track_start"); }

void GameStart_Controller::Continue() {
  // A current stage still at 1 counts as a new player; any other value, such as 2, leads to the
  // menu.
  if (GameDatas::GetStageCurrent(1) != 1) {
    World::WarmPictures(GameDatas::WorldCurrent());
    return LoadingManager::LoadScene(SceneName::Menu);
  }
  // The first lesson goes straight into its battle, with no stage board to have shown its ground.
  if (const Sprite* ground = FindSprite(MapName(1, 1))) Warm(*ground->sheet);
  // Level and stage are stored before the load is requested, as no menu has set them on this path.
  GameSetup::SetGameLevel(GameLevel::normal);
  GameSetup::SetStageSelected(1);
  LoadingManager::LoadScene(SceneName::Play);
}

void VersionDisplay::OnStart() {
  Require<Text>()->SetText(ReadFile(ContentFolder() / "text/build-version.txt"));
}

}  // namespace tg
