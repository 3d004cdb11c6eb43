#pragma once

#include <vector>

#include "foundation/data/tower_id.h"
#include "screens/tower_menus/tower_handle_table.h"

namespace tg {

class Image;
struct TowerDatabase;

/// Builds one kind of tower.
class TowerBuilderElement : public TowerHandleElement {
 public:
  void Describe(Fields& fields) override;

  /// Null leaves the button locked.
  void Setup(const TowerDatabase* record);
  /// Whether the placement allows its kind.
  void Enable(bool value);

  void Action() override;
  void EndAction() override;

  TowerID GetTowerID() const;
  int Price() const;
  bool Available() const { return database && enable && CanPay(Price()); }

 private:
  void Refresh();

  Handle<Image> avatar;
  Handle<Text> priceText;
  Handle<Object> unavailableObj, activeObj, lockObj, disableObj;
  const TowerDatabase* database = nullptr;
  bool enable = true;
};

/// The ring over an empty placement.
class TowerBuilderTable : public TowerHandleTable {
 public:
  static Handle<TowerBuilderTable> Instance() { return InstanceOf<TowerBuilderTable>(); }

  void OnCreate() override;
  void Setup(TowerPlacement* placement) override;

  /// Null if the battle does not offer that kind.
  TowerBuilderElement* GetBuilderElement(TowerID id) const;

 private:
  std::vector<TowerBuilderElement*> Elements() const {
    return Owner().AllInChildren<TowerBuilderElement>();
  }
};

}  // namespace tg
