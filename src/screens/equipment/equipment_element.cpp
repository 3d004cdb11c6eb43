/*
 * Fills a tile from one piece and keeps a copy, which Piece hands out later.
 */
#include "screens/equipment/equipment_element.h"

#include "foundation/data/equipment_database.h"
#include "platform/assets/fields.h"
#include "platform/assets/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void EquipmentElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("bg", bg);
  fields.Required("levelText", levelText);
  fields.Required("rankSprs", rankSprs);
}

void EquipmentElement::Setup(const Equipment& piece) {
  equipment = piece;
  icon->sprite = piece.Database().icon;
  // Ranks count from 1 and sprites from 0, so rank 1 takes rankSprs[0]; a rank must lie from 1 to
  // kEquipmentRankMax.
  bg->sprite = rankSprs[piece.rank - 1];
  levelText->SetText(fmt::format("Lv {}", piece.level));
}

}  // namespace tg
