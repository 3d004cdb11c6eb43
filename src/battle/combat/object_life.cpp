/*
 * Ends an object's life after a set time by emptying its health and calling DestroyObject, without
 * raising onKnockedDown.
 */
#include "battle/combat/object_life.h"

#include "battle/combat/object_data.h"

namespace tg {

void Object_Life::SetTime(float time) {
  After(time, [this] {
    Object_Data& data = *Require<Object_Data>();
    // A unit that was knocked down has no health while its death still plays, and must not be cut
    // short.
    if (!data.IsLife()) return;
    data.SetHpCurrent(0);
    Require<ObjectManager>()->DestroyObject();
  });
}

}  // namespace tg
