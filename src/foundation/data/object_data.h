#pragma once

#include <memory>

#include "foundation/data/data_asset_base.h"
#include "platform/assets/value.h"

namespace tg {

class Fields;

/// The numbers of a combatant, and the base of the family of stat records.
struct ObjectData : DataAssetBase {
  virtual ~ObjectData() = default;

  virtual void Describe(Fields& fields);

  /// The record as the subclass that the caller relies on; any other is a fault in the content.
  template <class T>
  const T& As() const {
    const T* data = dynamic_cast<const T*>(this);
    if (!data) Fail("these stats are not a {}", TypeName<T>());
    return *data;
  }

  float maxHp = 0;
  float recovery = 0;
  float timeAttack = 0;  ///< Seconds between attacks.
  float range = 0;
  float damage = 0;
};

/// The numbers of something that moves.
struct CharacterData : ObjectData {
  void Describe(Fields& fields) override;

  float speedMovement = 0;  ///< World units a second.
};

/// The numbers of an obstacle that can be broken.
struct ObjectMapData : CharacterData {
  void Describe(Fields& fields) override;

  int price = 0;  ///< The battle gold that it holds.
};

/// The component that holds a combatant's numbers, as a record sees it on a template.
class IHasStats {
 public:
  virtual const ObjectData& Stats() const = 0;

 protected:
  ~IHasStats() = default;
};

namespace detail {

/// A blank record of the class that a `type` field names.
std::unique_ptr<ObjectData> NewStats(const Value& type);
void ReadStatFields(const Value& value, ObjectData& data);

}  // namespace detail

/// Reads a stat record: a T, unless its `type` field names one of T's subclasses.
template <std::derived_from<ObjectData> T>
std::shared_ptr<T> ReadStats(const Value& value) {
  std::shared_ptr<T> data = std::make_shared<T>();
  if (const auto type = value.Find("type"); type && !type->IsNull()) {
    data = std::dynamic_pointer_cast<T>(std::shared_ptr(detail::NewStats(*type)));
    if (!data) type->Fail("'{}' is not a kind of {}", type->Text(), TypeName<T>());
  }
  detail::ReadStatFields(value, *data);
  return data;
}

/// So a field of the type `std::shared_ptr<const EnemyData>` reads an `EnemyData` or a subclass.
template <std::derived_from<ObjectData> T>
void Read(const Value& value, std::shared_ptr<const T>& data) {
  data = ReadStats<T>(value);
}

}  // namespace tg
