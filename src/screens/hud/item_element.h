#pragma once

#include "battle/dragdrop/get_object_item.h"

namespace tg {

class CustomImage;
class Image;
class Text;
struct ItemDatabase;

/// The button of a counted item. It shows only while the player has some.
class ItemElement : public GetObjectItem {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(const ItemDatabase& item);
  Object* CreateObject() override;
  /// Flashes, when an item that was found has arrived.
  void Ping();

  const ItemDatabase& Database() const { return *database; }
  int Count() const;
  void SetCount(int value);

 private:
  void SetState();

  Handle<CustomImage> icon;
  Handle<Text> countText;
  Handle<Object> highlight;
  const ItemDatabase* database = nullptr;
};

/// The button of a free item, which reloads whenever its uses have run out.
class ItemFreeElement : public GetObjectItem {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const ItemDatabase& item);
  Object* CreateObject() override;

  int Count() const { return count; }
  void SetCount(int value);

 private:
  Routine IELoad();

  Handle<CustomImage> icon;
  Handle<Image> loader;
  const ItemDatabase* database = nullptr;
  int count = 0;
};

}  // namespace tg
