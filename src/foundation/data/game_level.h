#pragma once

#include <array>

namespace tg {

/// The difficulties. The names are part of save keys, and are text keys.
enum class GameLevel { normal, hell, nightmare };

inline constexpr std::array kGameLevels{GameLevel::normal, GameLevel::hell, GameLevel::nightmare};

}  // namespace tg
