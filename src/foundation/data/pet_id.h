#pragma once

namespace tg {

/// The pets. The names are part of save keys and text keys.
enum class PetID { none, rex, falcon, sylvia, titan };

}  // namespace tg
