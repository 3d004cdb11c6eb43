/*
 * Lists the items that are not free and sells them one at a time for crystals. The table creates a
 * row per item and gives it its database entry, which the row then uses for display and purchase.
 * Rows redraw on events, so a change made elsewhere shows up here too.
 */
#include "screens/shop/item_shop.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/item_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_purchaser.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void ItemShopElement::Describe(Fields& fields) {
  fields.Required("nameText", nameText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("quantityText", quantityText);
  fields.Required("priceText", priceText);
  fields.Required("icon", icon);
  fields.Optional("onBought", onBought);
  fields.Action("Buy", this, &ItemShopElement::Buy);
}

void ItemShopElement::OnStart() {
  EventDispatcher::AddEvent<ItemID>(EventID::QuantityItemChanged, this, [this](ItemID changed) {
    // Other items' changes are ignored. Setup must have run before either event arrives, as both
    // handlers dereference the stored entry.
    if (changed == database->itemID) Setup(*database);
  });
  EventDispatcher::AddEvent(EventID::CrystalChanged, this, [this] { Setup(*database); });
}

void ItemShopElement::Setup(const ItemDatabase& item) {
  // Only the address is kept, so the entry must outlive the row.
  database = &item;
  icon->sprite = item.icon;
  nameText->SetText(item.ItemName());
  descriptionText->SetText(item.ItemDescription());
  quantityText->SetText(fmt::format("{}: {}", ToLanguage("owned"), item.Quantity()));
  priceText->SetText(GamePurchaser::CrystalPrice(item.price));
}

void ItemShopElement::Buy() {
  GamePurchaser::UseCrystal(database->price, [this] {
    // The quantity is read when the payment has gone through, not when the button was pressed. Buy
    // does not redraw the row itself but leaves that to the handlers in OnStart.
    database->SetQuantity(database->Quantity() + 1);
    AudioManager::PlaySoundStatic("collect_coin");
    onBought();
  });
}

void ItemShopTable::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("parent", parent);
}

void ItemShopTable::OnStart() {
  for (const ItemDatabase* item : ResourcesData::Instance().ItemDatabases()) {
    // Setup follows at once on creation, because the row has no item until then.
    if (!item->free) source->Instantiate(parent).Require<ItemShopElement>()->Setup(*item);
  }
}

}  // namespace tg
