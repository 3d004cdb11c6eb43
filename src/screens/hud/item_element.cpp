/*
 * Runs two kinds of item button that hand out drags. ItemElement holds no count of its own: it
 * reads and writes the quantity through its record, and redraws on QuantityItemChanged.
 * ItemFreeElement holds its count itself, and IELoad refills it. In both, CreateObject returns
 * null when nothing is left, and the count falls in the callback passed to ItemDrag::Take.
 */
#include "screens/hud/item_element.h"

#include "battle/items/item_drag.h"
#include "foundation/data/item_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/ui/custom_image.h"
#include "platform/ui/text.h"
#include "screens/hud/item_tray.h"
#include "screens/hud/reload_look.h"

namespace tg {

void ItemElement::Describe(Fields& fields) {
  GetObjectItem::Describe(fields);
  fields.Required("icon", icon);
  fields.Required("countText", countText);
  fields.Required("highlight", highlight);
}

void ItemElement::OnCreate() {
  // A button whose item has run out is inactive, yet has to hear this event to show itself again.
  EventDispatcher::AddEvent(EventID::QuantityItemChanged, this, [this] { SetState(); });
}

void ItemElement::Setup(const ItemDatabase& item) {
  database = &item;
  Owner().SetName(NameOf(item.itemID));
  icon->SetSprite(item.icon);
  SetState();
}

Object* ItemElement::CreateObject() {
  if (Count() <= 0) return nullptr;
  return &ItemDrag::Take(*database->source, [this] { SetCount(Count() - 1); });
}

void ItemElement::Ping() {
  highlight->SetActive(true);
  // A button need not sit in a tray; one that does has the tray opened, so that the highlight can
  // be seen.
  if (ItemTray* tray = Owner().InParents<ItemTray>()) tray->SetOpen(true);
}

// Zero before Setup, so that SetState can run on a button that has no item yet.
int ItemElement::Count() const { return database ? database->Quantity() : 0; }

void ItemElement::SetCount(int value) { database->SetQuantity(value); }

void ItemElement::SetState() {
  countText->SetText(std::to_string(Count()));
  ShowUsable(*icon, Count() > 0);
  Owner().SetActive(Count() > 0);
}

void ItemFreeElement::Describe(Fields& fields) {
  GetObjectItem::Describe(fields);
  fields.Required("icon", icon);
  fields.Required("loader", loader);
  ItemID id = ItemID::none;
  fields.Required("database", id);
  for (const ItemDatabase* item : ResourcesData::Instance().ItemDatabases()) {
    // The id of a counted item finds no match, which leaves database null and fails the check
    // below.
    if (item->free && item->itemID == id) database = item;
  }
  fields.Check(database != nullptr, "'database' is not a free item");
}

void ItemFreeElement::OnStart() {
  GetObjectItem::OnStart();
  Setup(*database);
}

void ItemFreeElement::Setup(const ItemDatabase& item) {
  database = &item;
  icon->SetSprite(item.icon);
  SetCount(1);
  Restart(IELoad());
}

Object* ItemFreeElement::CreateObject() {
  if (count <= 0) return nullptr;
  return &ItemDrag::Take(*database->source, [this] { SetCount(count - 1); });
}

void ItemFreeElement::SetCount(int value) {
  count = value;
  ShowUsable(*icon, count > 0);
}

Routine ItemFreeElement::IELoad() {
  loader->fill = 0;
  while (true) {
    // Waits until the uses are gone, not merely fewer: after SetCount(3) all three must be spent
    // before the bar runs, and the reload then gives back one.
    co_await Until([this] { return count <= 0; });
    co_await IEDrain(loader, database->timeLoad);
    SetCount(count + 1);
  }
}

}  // namespace tg
