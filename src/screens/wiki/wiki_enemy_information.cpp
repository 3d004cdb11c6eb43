/*
 * Fills the page of one enemy, copying its preview, name, description and combat figures from its
 * database into the widgets that Describe binds by name.
 */
#include "screens/wiki/wiki_enemy_information.h"

#include "foundation/data/enemy_database.h"
#include "foundation/data/object_data.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/text.h"

namespace tg {

void WikiEnemyInformation::Describe(Fields& fields) {
  fields.Required("ren", ren);
  fields.Required("nameText", nameText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("hpText", hpText);
  fields.Required("damageText", damageText);
  fields.Required("attackSpeedText", attackSpeedText);
  fields.Required("moveSpeedText", moveSpeedText);
}

void WikiEnemyInformation::Setup(const EnemyDatabase& database) {
  // The cast isn't checked at run time, so Data() must really be a CharacterData.
  const auto& data = static_cast<const CharacterData&>(database.Data());
  ren->SetTemplate(database.preview);
  nameText->SetText(database.enemyName);
  descriptionText->SetText(database.Description());
  hpText->SetText(fmt::format("{}", data.maxHp));
  damageText->SetText(fmt::format("{}", data.damage));
  // The time between attacks becomes a rate: 0.8 shows as 1.25. A time of zero shows 0.00 instead
  // of dividing by it.
  attackSpeedText->SetText(fmt::format("{:.2f}", data.timeAttack > 0 ? 1 / data.timeAttack : 0));
  moveSpeedText->SetText(fmt::format("{:.2f}", data.speedMovement));
}

}  // namespace tg
