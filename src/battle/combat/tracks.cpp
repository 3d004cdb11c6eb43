/*
 * Ties a callback to one clip by listening to a skeleton's signals and comparing clip names. The
 * skeleton is looked for below the listener first and then above it, where one is required.
 */
#include "battle/combat/tracks.h"

#include "platform/animation/skeleton.h"

namespace tg {
namespace {

Skeleton& SkeletonOf(const Component& listener) {
  Skeleton* below = listener.Owner().InChildren<Skeleton>();
  return below ? *below : *listener.Owner().RequireInParents<Skeleton>();
}

}  // namespace

void OnClipEvent(Component& listener, std::string clip, std::function<void()> then) {
  SkeletonOf(listener).onEvent.Add(
      &listener, [clip = std::move(clip), then = std::move(then)](std::string_view played, auto) {
        // The signal reports events of other clips too, hence the comparison. The event's second
        // argument is ignored, so a clip with two events calls this twice.
        if (played == clip) then();
      });
}

void OnClipComplete(Component& listener, std::string clip, std::function<void()> then) {
  SkeletonOf(listener).onComplete.Add(
      &listener, [clip = std::move(clip), then = std::move(then)](std::string_view played) {
        if (played == clip) then();
      });
}

}  // namespace tg
