#pragma once

#include <functional>
#include <optional>

#include "battle/dragdrop/get_object.h"
#include "platform/scene/template.h"

namespace tg {

/// An item on its way from its button to the battlefield. It is spent only if it can act where it
/// is dropped.
class ItemDrag : public Component, public IObjectDrag {
 public:
  /// One from the pool, which calls `onAction` if it is used.
  static Object& Take(const Template& source, std::function<void()> onAction);

  void OnCancel() override { Owner().SetActive(false); }
  void OnDrag(Vec2 point) override;
  void OnDrop(Vec2 point) override;

  virtual bool CanAction() const = 0;

 protected:
  virtual void Action() = 0;

 private:
  std::function<void()> onAction;
};

/// The two looks by which a dragged item tells whether it would act.
class DropLooks {
 public:
  void Describe(Fields& fields);
  void Show(bool canDrop) const;

 private:
  Handle<Object> activeObj, deactiveObj;
};

/// An item that may be dropped anywhere, and leaves its `ItemAction` there.
class ItemSpawner : public ItemDrag {
 public:
  void Describe(Fields& fields) override { fields.Required("itemSource", itemSource); }
  bool CanAction() const override { return true; }

 protected:
  void Action() override;
  virtual Object& SpawnItem();

 private:
  const Template* itemSource = nullptr;
};

/// An item for the road, which glides to the middle of the cell that it is held over.
class ItemSnapDrag : public ItemSpawner {
 public:
  void Describe(Fields& fields) override;
  void OnDrag(Vec2 point) override;
  bool CanAction() const override { return cellCentre.has_value(); }

 protected:
  Object& SpawnItem() override;
  virtual bool Accepts(glm::ivec2 cell) const;

 private:
  DropLooks looks;
  std::optional<Vec3> cellCentre;  ///< Empty while it can't be dropped.
};

}  // namespace tg
