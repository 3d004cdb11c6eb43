/*
 * Joins a battle item's content record with its texts, found by keys made from its ID, and with
 * the quantity, which is kept in `GameDatas` and not in the record.
 */
#include "foundation/data/item_database.h"

#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/sprite.h"
#include "platform/scene/template.h"

namespace tg {
namespace {

std::string NameKey(ItemID id) { return "name_item_" + NameOf(id); }
std::string DescriptionKey(ItemID id) { return "description_item_" + NameOf(id); }

}  // namespace

void ItemDatabase::Describe(Fields& fields) {
  fields.Required("itemID", itemID);
  fields.Required("icon", icon);
  fields.Required("source", source);
  // These are optional one by one, because which of them an item needs depends on `free`. The two
  // checks below settle it.
  fields.Optional("itemDrop", itemDrop);
  fields.Optional("price", price);
  fields.Optional("free", free);
  fields.Optional("timeLoad", timeLoad);
  fields.Check(!free || timeLoad > 0, "a free item needs a 'timeLoad'");
  // Passes at once for a free item, as the check before does for a counted one. An item with
  // neither `free` nor a price fails here, even if it has an `itemDrop`.
  fields.Check(free || (itemDrop && price > 0), "a counted item needs an 'itemDrop' and a 'price'");
}

// Lists the same keys that `ItemName` and `ItemDescription` look up.
std::vector<std::string> ItemDatabase::TextKeys() const {
  return {NameKey(itemID), DescriptionKey(itemID)};
}

std::string ItemDatabase::ItemName() const { return ToLanguage(NameKey(itemID)); }
std::string ItemDatabase::ItemDescription() const { return ToLanguage(DescriptionKey(itemID)); }
int ItemDatabase::Quantity() const { return GameDatas::GetQuantityItem(itemID); }
void ItemDatabase::SetQuantity(int value) const { GameDatas::SetQuantityItem(itemID, value); }

}  // namespace tg
