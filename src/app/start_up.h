#pragma once

#include <string>

namespace tg {

/// Brings the game up on a platform that is ready: the clock, the first scene, then the hooks.
void StartUp(const std::string& firstScene = "GameStart");

}  // namespace tg
