/*
 * Numbers the component classes and lets content find them by name. The numbers index the tables
 * of PlaceOf, which have kMostComponentTypes slots.
 */
#include "platform/scene/component_type.h"

#include <unordered_map>

#include "platform/base/error.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

struct Registry {
  std::unordered_map<std::string_view, const ComponentType*> types;
};

}  // namespace

size_t detail::NextComponentTypeIndex() {
  static size_t count = 0;
  if (count == kMostComponentTypes) Fail("there are too many component classes");
  return count++;
}

void detail::RegisterComponentType(const ComponentType& type) {
  // emplace keeps an earlier entry, so registering a class again changes nothing, while a second
  // class of the same name is caught below.
  const auto entry = PerRun<Registry>().types.emplace(type.name, &type).first;
  if (entry->second != &type) Fail("two component classes are named {}", type.name);
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto& types = PerRun<Registry>().types;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

}  // namespace tg
