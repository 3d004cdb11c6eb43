/*
 * Reads one level of a tower, whose four numbers must all be given.
 */
#include "foundation/data/tower_data.h"

#include "platform/assets/fields.h"

namespace tg {

void TowerData::Describe(Fields& fields) {
  fields.Required("price", price);
  fields.Required("range", range);
  fields.Required("damage", damage);
  fields.Required("timeAttack", timeAttack);
}

}  // namespace tg
