#include "screens/title/game_start_controller.h"

#include "battle/map/stage_maps.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/sprite.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

class GameStartTest : public GameTest {};

// The menu shows one world's picture at a time, and each is tens of megabytes on the device, so
// only the current one is asked for on the way there, with the menus' own pages; a new player's
// way goes to the first lesson's battle, whose ground is asked for instead.
TEST_F(GameStartTest, ContinueWarmsOnlyWhatTheNextScreenWillShow) {
  struct Case {
    int world, stage;
    const char* warmed;
  };
  for (const auto& [world, stage, warmed] :
       {Case{1, 4, "menu/world1"}, Case{2, 7, "menu/world2"}, Case{1, 1, nullptr}}) {
    SCOPED_TRACE(testing::Message() << "world " << world << ", stage " << stage);
    GameDatas::SetWorldCurrent(world);
    GameDatas::SetStageCurrent(1, stage);
    Scene::LoadNow("GameStart");
    TakeWarmed();
    Scene::Root().RequireInChildren<GameStart_Controller>()->Continue();
    if (warmed) {
      EXPECT_THAT(TakeWarmed(), ElementsAre(GetSprite(warmed).sheet, GetSprite("menu/dais").sheet));
    } else {
      EXPECT_THAT(TakeWarmed(), ElementsAre(GetSprite(MapName(1, 1)).sheet));
    }
  }
}

}  // namespace
}  // namespace tg
