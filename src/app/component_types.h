#pragma once

namespace tg {

/// Lets content name every component class of the game.
void RegisterComponentTypes();

// One list for each layer.
void RegisterPlatformTypes();
void RegisterFoundationTypes();
void RegisterBattleTypes();
void RegisterCombatantTypes();
void RegisterScreenTypes();

}  // namespace tg
