#pragma once

#include <string>
#include <vector>

#include "foundation/data/data_asset_base.h"
#include "platform/base/enum_names.h"
#include "platform/base/error.h"

namespace tg {

class Fields;
class Template;
struct Sprite;

/// One entry of the game's tables, read from a file under content/data and never changed. What a
/// record says about the player's progress lives in the save, which is why its setters are const.
struct Record : DataAssetBase {
  virtual ~Record() = default;

  virtual void Describe(Fields& fields) = 0;
  /// The texts that the record looks up, for the content check.
  virtual std::vector<std::string> TextKeys() const { return {}; }

  /// The record as the subclass that the caller relies on; any other is a fault in the content.
  template <class T>
  const T& As() const {
    const T* record = dynamic_cast<const T*>(this);
    if (!record) Fail("{}: this is not a {}", where, TypeName<T>());
    return *record;
  }

  std::string name;   ///< That of its file, unless its kind says otherwise.
  std::string where;  ///< As in "content/data/towers/archer.yaml:1".
};

/// A record's number for a description: to seven figures, so that no rounding error shows.
std::string ToDecimal(float value);

}  // namespace tg
