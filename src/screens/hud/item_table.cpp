/*
 * Builds a button for each item of one sort and finds it again by id. GetElement finds nothing
 * until MakeButtons has run, which the two tables do in OnStart with opposite values of free.
 */
#include "screens/hud/item_table.h"

#include "foundation/data/item_database.h"
#include "foundation/data/resources_data.h"
#include "screens/hud/item_element.h"

namespace tg {

ItemElement* ItemButtons::GetElement(ItemID id) const {
  for (ItemElement* element : elements) {
    if (element->Database().itemID == id) return element;
  }
  return nullptr;
}

void ItemButtons::DescribeButtons(Fields& fields) {
  fields.Required("source", source);
  fields.Required("elementParent", elementParent);
}

void ItemButtons::MakeButtons(bool free) {
  for (const ItemDatabase* item : ResourcesData::Instance().ItemDatabases()) {
    if (item->free != free) continue;
    // The record is set at once, because GetElement reads it from every button.
    elements.emplace_back(source->Instantiate(elementParent).Require<ItemElement>())->Setup(*item);
  }
}

void ItemTable::Describe(Fields& fields) {
  DescribeButtons(fields);
  fields.Required("sunFlower", sunFlower);
}

}  // namespace tg
