/*
 * Plays a random clip from stateActions, waits a random 5 to 10 seconds, and repeats for as long
 * as the routine is left running.
 */
#include "screens/heroes/object_preview_animate.h"

#include "foundation/util/extensions.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

constexpr int kActionTrack = 1;
constexpr float kShortestRest = 5, kLongestRest = 10;

}  // namespace

Routine ObjectPreviewAnimate::IEAction() {
  while (true) {
    Require<Skeleton>()->PlayOnce(kActionTrack, Extensions::RandomValue(stateActions));
    co_await RealSeconds(Random().Float(kShortestRest, kLongestRest));
  }
}

}  // namespace tg
