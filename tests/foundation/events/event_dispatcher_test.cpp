/*
 * Checks two pieces of shared state that a scene change must clear: the event listeners and the
 * factors that make up the clock's speed. Listeners are called with posted values and factors are
 * set one by one, then an empty scene is loaded to see what remains.
 */
#include "foundation/events/event_dispatcher.h"

#include "foundation/time/time_game.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

using EventsTest = GameTest;

TEST_F(EventsTest, ListenersHearInOrderUntilRemovedOrTheSceneChanges) {
  Object& owner = Object::Create("Lasting");
  // The owner outlives the scene, so the later silence comes from the scene change and not from
  // the loss of the owner.
  owner.KeepAcrossScenes();
  std::vector<int> heard;
  const ListenerId first = EventDispatcher::AddEvent<int>(EventID::GoldChanged, &owner,
                                                          [&](int gold) { heard.push_back(gold); });
  // A listener that takes no value still hears an event posted with one.
  EventDispatcher::AddEvent(EventID::GoldChanged, &owner, [&] { heard.push_back(0); });

  EventDispatcher::PostEvent(EventID::GemChanged, 1);
  EventDispatcher::PostEvent(EventID::GoldChanged, 2);
  EventDispatcher::RemoveEvent(EventID::GoldChanged, first);
  EventDispatcher::PostEvent(EventID::GoldChanged, 3);
  Scene::LoadNow("Empty");
  EventDispatcher::PostEvent(EventID::GoldChanged, 4);
  // Gold 2 reaches both listeners and gives 2, 0. Gold 3 reaches only the second and gives 0. Gold
  // 4 comes after the scene change and reaches nobody.
  EXPECT_THAT(heard, ElementsAre(2, 0, 0));
}

TEST_F(EventsTest, NoTimeFactorUndoesAnotherAndASceneChangeResetsThemAll) {
  float announced = 0;
  EventDispatcher::AddEvent<float>(EventID::SpeedGameChanged, &Object::Create("Button"),
                                   [&](float speed) { announced = speed; });
  TimeGame::SetTimeScalePauseGame(0);
  TimeGame::SetTimeSpeedGame(2);
  TimeGame::SetTimeScaleAds(1);
  // The event carries the chosen speed, not the clock's real scale, which the pause holds at 0.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(Clock::Scale(), 0);
  TimeGame::SetTimeScalePauseGame(1);
  // The factors multiply: 0 * 2 * 1 stopped the clock, and lifting the pause gives 1 * 2 * 1, with
  // the speed remembered.
  EXPECT_EQ(Clock::Scale(), 2);

  TimeGame::SetTimeTutorial(0);
  Scene::LoadNow("Empty");
  // Both the tutorial's 0 and the speed of 2 are gone, otherwise this would be 0 or 2.
  EXPECT_EQ(Clock::Scale(), 1);
}

}  // namespace
}  // namespace tg
