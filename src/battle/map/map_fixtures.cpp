/*
 * Holds small components for things on a map. Fish follows its points in an endless routine that
 * pauses every frame, while the others adjust their object once, on enabling or on creation.
 */
#include "battle/map/map_fixtures.h"

#include "foundation/ui/loading_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kSlowestFish = 0.1f, kFastestFish = 0.3f;

}  // namespace

void Fish::Describe(Fields& fields) {
  fields.Required("points", points);
  fields.Check(points.size() >= 2, "a fish swims between two points or more");
}

Routine Fish::IESwim() {
  for (size_t i = 0;; i = (i + 1) % points.size()) {
    const Vec3 goal = points[i]->Position();
    const float speed = CosmeticRandom().Float(kSlowestFish, kFastestFish);
    Extensions::FlipTo(Owner(), 1, goal);
    // Waiting before the test gives each leg at least one frame, so points that coincide can't
    // make the outer loop spin without a pause.
    do {
      Owner().SetPosition(MoveTowards(Position(), goal, speed * Clock::Step()));
      co_await NextFrame();
    } while (glm::distance(Position(), goal) > 1e-4f);
  }
}

void RangePlanRotation::OnEnable() { Owner().SetTilt(MapPlaneAngle::angle); }

void ObjectStartOnScene::OnCreate() {
  if (LoadingManager::SceneCurrent() != SceneName::Play) Owner().SetActive(false);
}

}  // namespace tg
