#include "battle/combat/tracks.h"

#include "platform/animation/skeleton.h"

namespace tg {

void OnClipEvent(Component& listener, std::string clip, std::function<void()> then) {
  listener.Owner().RequireInChildren<Skeleton>()->onEvent.Add(
      &listener, [clip = std::move(clip), then = std::move(then)](std::string_view played, auto) {
        if (played == clip) then();
      });
}

void OnClipComplete(Component& listener, std::string clip, std::function<void()> then) {
  listener.Owner().RequireInChildren<Skeleton>()->onComplete.Add(
      &listener, [clip = std::move(clip), then = std::move(then)](std::string_view played) {
        if (played == clip) then();
      });
}

}  // namespace tg
