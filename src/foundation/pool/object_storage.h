#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/singleton.h"
#include "platform/scene/template.h"

namespace tg {

/// The scene's templates by name, so that code can ask for "GoldDrop" without holding a reference.
class ObjectStorage : public Singleton<ObjectStorage> {
 public:
  static const Template& GetObject(std::string_view name);

  void Describe(Fields& fields) override { fields.Required("objects", objects); }
  void OnCreate() override;

 private:
  std::vector<const Template*> objects;
  std::map<std::string, const Template*, std::less<>> dic;
};

}  // namespace tg
