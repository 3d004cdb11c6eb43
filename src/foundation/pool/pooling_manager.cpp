/*
 * Keeps one shared pool per template, told apart by address, and serves instances out of it. The
 * placing forms go through Placed, which takes an inactive instance, applies the placement and
 * only then activates it, so that its enable hooks already find it in position.
 */
#include "foundation/pool/pooling_manager.h"

#include <unordered_map>

#include "foundation/pool/pooling_object.h"
#include "platform/scene/scene.h"

namespace tg::PoolingManager {
namespace {

struct Pools : std::unordered_map<const Template*, std::shared_ptr<Pool>> {};

const std::shared_ptr<Pool>& PoolOf(const Template& source) {
  std::shared_ptr<Pool>& pool = PerRun<Pools>()[&source];
  if (!pool) pool = std::make_shared<Pool>();
  return pool;
}

Object& Placed(const Template& source, auto place) {
  Object& object = PoolingObject::TakeFromPool(PoolOf(source), source);
  place(object);
  object.SetActive(true);
  return object;
}

}  // namespace

void Init() {
  // Instances hold their pool only weakly. One that outlives this clearing finds no pool when it
  // is deactivated and just stays inactive.
  Scene::Unloaded().AddForever([] { PerRun<Pools>().clear(); });
}

Object& GetObject(const Template& source) {
  return PoolingObject::GetFromPool(PoolOf(source), source);
}

Object& GetObjectPooled(const Template& source, Vec3 position, float scale) {
  return Placed(source, [&](Object& object) {
    object.SetPosition(position);
    object.SetScale(scale);
  });
}

Object& GetObjectPooled(const Template& source, Object& parent) {
  return Placed(source, [&](Object& object) {
    // The parent has to be set first, because the local position counts from it.
    object.SetParent(&parent);
    object.SetLocalPosition(Vec3(0));
  });
}

Object& GetObjectPooled(const Template& source, Vec3 position, Rotation rotation) {
  return Placed(source, [&](Object& object) {
    object.SetPosition(position);
    object.SetAngle(rotation.degrees);
  });
}

}  // namespace tg::PoolingManager
