#pragma once

#include <vector>

#include "foundation/data/item_id.h"
#include "foundation/util/singleton.h"
#include "platform/scene/template.h"

namespace tg {

class ItemElement;
class ItemFreeElement;

/// A button for each item of one sort, in the order of the records.
class ItemButtons {
 public:
  /// Null for an item of the other sort.
  ItemElement* GetElement(ItemID id) const;

 protected:
  void DescribeButtons(Fields& fields);
  void MakeButtons(bool free);

 private:
  const Template* source = nullptr;
  Handle<Object> elementParent;
  std::vector<Handle<ItemElement>> elements;
};

/// The battle's item bar: the counted items, and the sunflower beside them.
class ItemTable : public Singleton<ItemTable>, public ItemButtons {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { MakeButtons(false); }

  Handle<ItemFreeElement> sunFlower;
};

/// A bar of the free items.
class ItemFreeTable : public Singleton<ItemFreeTable>, public ItemButtons {
 public:
  void Describe(Fields& fields) override { DescribeButtons(fields); }
  void OnStart() override { MakeButtons(true); }
};

}  // namespace tg
