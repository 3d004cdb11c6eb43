#pragma once

#include "foundation/data/item_id.h"
#include "foundation/data/record.h"

namespace tg {

/// A battle item, and how many of it the player has.
struct ItemDatabase : Record {
  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;

  std::string ItemName() const;
  std::string ItemDescription() const;
  int Quantity() const;
  void SetQuantity(int value) const;

  ItemID itemID = ItemID::none;
  const Sprite* icon = nullptr;
  const Template* source = nullptr;    ///< What using it makes.
  const Template* itemDrop = nullptr;  ///< What a broken obstacle leaves; not for a free item.
  int price = 0;                       ///< In crystals.
  bool free = false;  ///< A free item reloads in battle; any other is bought and counted.
  float timeLoad = 0;
};

}  // namespace tg
