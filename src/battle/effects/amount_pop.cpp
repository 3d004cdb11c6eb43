/*
 * Takes a label from the pool and sets its place and text anew on each use; an amount of 25 reads
 * "+25".
 */
#include "battle/effects/amount_pop.h"

#include "foundation/pool/pooling_manager.h"
#include "platform/ui/text.h"

namespace tg {

void PopAmount(const Template& label, Object& parent, Vec3 position, int amount) {
  Object& pop = PoolingManager::GetObjectPooled(label, parent);
  pop.SetPosition(position);
  pop.RequireInChildren<Text>()->SetText(fmt::format("+{}", amount));
}

}  // namespace tg
