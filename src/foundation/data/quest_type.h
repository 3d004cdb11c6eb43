#pragma once

namespace tg {

/// The tabs of the quest board. The names are part of save keys.
enum class QuestType { none = -1, daily, battle, tower, hero };

}  // namespace tg
