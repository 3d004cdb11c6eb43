#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace tg {

// What each track of a combatant's skeleton is for. A higher track overrides a lower.
inline constexpr int kIdleTrack = 0;
inline constexpr int kAttackTrack = 1;
inline constexpr int kActionTrack = 2;  ///< The special action of an enemy, a pet or a boss.
inline constexpr int kSkillTrack = 3;   ///< A hero's aimed skill.
inline constexpr int kDeathTrack = 5;

/// Calls `then` on every event of one clip of the skeleton below the listener, or else above it.
void OnClipEvent(Component& listener, std::string clip, std::function<void()> then);
/// The same whenever that clip reaches its end.
void OnClipComplete(Component& listener, std::string clip, std::function<void()> then);

}  // namespace tg
