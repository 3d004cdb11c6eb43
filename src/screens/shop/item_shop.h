#pragma once

#include "platform/scene/actions.h"
#include "platform/scene/component.h"

namespace tg {

class Image;
class Template;
class Text;
struct ItemDatabase;

/// One battle item for sale.
class ItemShopElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const ItemDatabase& item);
  void Buy();

 private:
  Handle<Text> nameText, descriptionText, quantityText, priceText;
  Handle<Image> icon;
  Actions onBought;
  const ItemDatabase* database = nullptr;
};

/// Offers every item that is not free.
class ItemShopTable : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  const Template* source = nullptr;
  Handle<Object> parent;
};

}  // namespace tg
