/*
 * Moves instances between use and a queue of free ones: deactivation appends at the back, and
 * TakeFromPool takes from the front or instantiates. The flag isFree guards both moves, so that
 * repeating one changes nothing.
 */
#include "foundation/pool/pooling_object.h"

namespace tg {

void ObjectPooled::LeavePool() {
  // TakeFromPool calls this before activation, so the second call from OnEnable finds the flag
  // cleared and stops here.
  if (!std::exchange(isFree, false)) return;
  const std::shared_ptr<Pool> home = pool.lock();
  if (!home) return;
  if (const auto place = std::ranges::find(*home, &Owner(), &Handle<Object>::Get);
      place != home->end()) {
    home->erase(place);
  }
}

void ObjectPooled::OnDisable() {
  if (!poolWhenInactive) return;
  PoolObject();
  // It may only have been hidden with its parent, and must not come back with it.
  Owner().SetActive(false);
}

void ObjectPooled::PoolObject() {
  const std::shared_ptr<Pool> home = pool.lock();
  // Without the flag, a direct call followed by a deactivation would queue the instance twice, and
  // two takers could get the same object.
  if (home && !std::exchange(isFree, true)) home->emplace_back(&Owner());
}

Object& PoolingObject::TakeFromPool(const std::shared_ptr<Pool>& pool, const Template& source) {
  while (!pool->empty() && !pool->front()) pool->pop_front();
  Object* object = nullptr;
  if (pool->empty()) {
    object = &source.InstantiateInactive();
    object->GetOrAdd<ObjectPooled>().SetPool(pool);
  } else {
    object = pool->front();
    object->Get<ObjectPooled>()->LeavePool();
    if (object->Parent()) object->SetParent(nullptr);
  }
  object->SetFlipped(false);
  object->SetAngle(0);
  object->SetScale(1);
  return *object;
}

Object& PoolingObject::GetFromPool(const std::shared_ptr<Pool>& pool, const Template& source) {
  Object& object = TakeFromPool(pool, source);
  object.SetActive(true);
  return object;
}

}  // namespace tg
