#include "screens/title/game_start_controller.h"

#include "foundation/save/game_datas.h"
#include "platform/assets/sprite.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameStartTest : public GameTest {};

// The menu shows one world's picture at a time, and each is tens of megabytes on the device, so
// only the current one is asked for on the way there; a new player's way goes to a battle.
TEST_F(GameStartTest, ContinueWarmsOnlyThePictureOfTheWorldThatTheMenuWillShow) {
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
      EXPECT_THAT(TakeWarmed(), ElementsAre(GetSprite(warmed).sheet));
    } else {
      EXPECT_THAT(TakeWarmed(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tg
