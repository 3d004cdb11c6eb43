#pragma once

namespace tg {

/// The heroes. The numbers are saved, and the names are part of save keys and text keys.
enum class HeroID { none, swordsman, dazude, selene, grimstone, hero5, hero6, hero7, hero8 };

}  // namespace tg
