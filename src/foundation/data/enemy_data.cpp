/*
 * Reads the numbers of enemies and bosses from content. Each Describe() calls that of its base
 * first; without that call the inherited fields would not be read and would keep their defaults.
 */
#include "foundation/data/enemy_data.h"

#include "platform/assets/fields.h"

namespace tg {

void EnemyData::Describe(Fields& fields) {
  CharacterData::Describe(fields);
  fields.Required("price", price);
  fields.Required("life", life);
}

void BossData::Describe(Fields& fields) {
  EnemyData::Describe(fields);
  fields.Required("timeLoadSkill", timeLoadSkill);
}

void Boss1Form1Data::Describe(Fields& fields) {
  BossData::Describe(fields);
  fields.Required("timeRope", timeRope);
  fields.Required("timeStun", timeStun);
}

void Boss2Data::Describe(Fields& fields) {
  BossData::Describe(fields);
  fields.Required("timeFreeze", timeFreeze);
}

}  // namespace tg
