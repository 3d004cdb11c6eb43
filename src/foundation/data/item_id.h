#pragma once

namespace tg {

/// The battle items. The names are part of save keys and text keys.
enum class ItemID { none, item1, item2, item3, item4, item5, item6, item7, item8 };

}  // namespace tg
