/*
 * Begins and ends an object's life by calling the IObjectInit or IObjectDestroy parts among its
 * active children.
 */
#include "battle/combat/object_manager.h"

namespace tg {

void ObjectManager::Describe(Fields& fields) { fields.Optional("initWhenActive", initWhenActive); }

void ObjectManager::OnStart() {
  if (initWhenActive) Init();
}

void ObjectManager::Init() {
  Owner().ForEachInActiveChildren<IObjectInit>([](IObjectInit& part) { part.OnObjectInited(); });
}

void ObjectManager::DestroyObject() {
  Owner().ForEachInActiveChildren<IObjectDestroy>(
      [](IObjectDestroy& part) { part.OnObjectDestroyed(); });
  // Comes last, so that the parts clean up while the object is still active.
  Owner().SetActive(false);
}

}  // namespace tg
