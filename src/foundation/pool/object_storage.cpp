/*
 * Indexes the listed templates by name once at creation, and answers lookups from that index; of
 * two with one name, the later wins.
 */
#include "foundation/pool/object_storage.h"

namespace tg {

const Template& ObjectStorage::GetObject(std::string_view name) {
  const auto& dic = Instance()->dic;
  const auto found = dic.find(name);
  if (found == dic.end()) Fail("the scene stores no template named '{}'", name);
  return *found->second;
}

void ObjectStorage::OnCreate() {
  Singleton::OnCreate();
  for (const Template* source : objects) dic[source->Name()] = source;
}

}  // namespace tg
