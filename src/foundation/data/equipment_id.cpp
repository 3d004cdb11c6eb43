/*
 * Reads the kind and the variant number that together identify a piece, both required.
 */
#include "foundation/data/equipment_id.h"

#include "platform/assets/fields.h"

namespace tg {

void EquipmentType::Describe(Fields& fields) {
  fields.Required("equipmentID", equipmentID);
  fields.Required("type", type);
}

}  // namespace tg
