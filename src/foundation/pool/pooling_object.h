#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/scene/template.h"

namespace tg {

/// The free instances of one template, the one that has waited longest first.
using Pool = std::deque<Handle<Object>>;

/// Returns its object to its pool when that is deactivated. Every pooled instance has one.
class ObjectPooled : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("poolWhenInactive", poolWhenInactive); }
  /// Whoever kept hold of a free instance may switch it on again, and then it is not free.
  void OnEnable() override { LeavePool(); }
  void OnDisable() override;

  void SetPool(const std::shared_ptr<Pool>& value) { pool = value; }
  void PoolObject();
  void LeavePool();

  bool poolWhenInactive = true;

 private:
  std::weak_ptr<Pool> pool;
  bool isFree = false;
};

/// The two rules by which instances are reused.
namespace PoolingObject {

/// The oldest free instance or else a new one, at the top of the scene, upright, at scale 1 and not
/// yet active, so that it can be placed before its hooks run.
Object& TakeFromPool(const std::shared_ptr<Pool>& pool, const Template& source);

/// The same, activated.
Object& GetFromPool(const std::shared_ptr<Pool>& pool, const Template& source);

/// Activates the first inactive member of `list`, or else a new one that is made under `parent`.
template <class T>
T& LookUpFromPool(std::vector<Handle<T>>& list, const Template& source, Object& parent) {
  auto member = std::ranges::find_if(list, [](T* each) { return !each->Owner().IsActive(); });
  if (member == list.end()) {
    member = list.emplace(list.end(), source.InstantiateInactive(&parent).Require<T>());
  }
  T& found = **member;
  found.Owner().SetActive(true);
  return found;
}

}  // namespace PoolingObject
}  // namespace tg
