#pragma once

#include <string_view>
#include <vector>

#include "foundation/util/singleton.h"

namespace tg {

/// Finds the battle's shared objects by name: its own children, and those that it lists.
class SceneObjectManager : public Singleton<SceneObjectManager> {
 public:
  /// Null when there is none.
  static Object* GetObject(std::string_view name);

  void Describe(Fields& fields) override { fields.Optional("objects", objects); }

 private:
  std::vector<Handle<Object>> objects;
};

}  // namespace tg
