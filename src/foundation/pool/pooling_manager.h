#pragma once

#include "platform/scene/template.h"

/// Hands out instances of templates from one pool for each. An instance comes active, and goes back
/// to its pool when it is deactivated.
namespace tg::PoolingManager {

/// Start-up hook: every change of scene forgets all pools.
void Init();

/// Wherever it was last.
Object& GetObject(const Template& source);

Object& GetObjectPooled(const Template& source, Vec3 position = Vec3(0), float scale = 1);
Object& GetObjectPooled(const Template& source, Object& parent);

struct Rotation {
  float degrees;
};

Object& GetObjectPooled(const Template& source, Vec3 position, Rotation rotation);

/// The T of an instance that is placed by any of the forms above.
template <class T, class... Placement>
T& Take(const Template& source, Placement&&... placement) {
  return *GetObjectPooled(source, std::forward<Placement>(placement)...).template Require<T>();
}

}  // namespace tg::PoolingManager
