/*
 * Reads a kind of enemy from content and joins it to what is kept elsewhere. Its numbers come from
 * the prototype of its template, while enemyID leads to its text and to its unlocked state in the
 * save.
 */
#include "foundation/data/enemy_database.h"

#include "foundation/data/object_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "platform/scene/template.h"

namespace tg {
namespace {

// For enemy7 the key is "describe_enemy_enemy7".
std::string DescriptionKey(EnemyID id) { return "describe_enemy_" + NameOf(id); }

}  // namespace

void EnemyDatabase::Describe(Fields& fields) {
  fields.Required("enemyID", enemyID);
  fields.Required("enemyName", enemyName);
  fields.Required("world", world);
  fields.Required("source", source);
  fields.Required("preview", preview);
  fields.Optional("pathType", pathType);
  fields.Optional("timeSpawn", timeSpawn);
  fields.Optional("randomPosition", randomPosition);
}

std::vector<std::string> EnemyDatabase::TextKeys() const { return {DescriptionKey(enemyID)}; }

const ObjectData& EnemyDatabase::Data() const {
  // Looked up by interface, so any component that has stats will serve, whatever its class.
  const IHasStats* holder = source->Prototype().Get<IHasStats>();
  if (!holder) Fail("{}: the template of {} has no stats", where, NameOf(enemyID));
  return holder->Stats();
}

std::string EnemyDatabase::Description() const { return ToLanguage(DescriptionKey(enemyID)); }
bool EnemyDatabase::Unlocked() const { return GameDatas::GetUnlockedEnemy(enemyID); }
// Can be const because the save changes and this record does not.
void EnemyDatabase::SetUnlocked(bool value) const { GameDatas::SetUnlockedEnemy(enemyID, value); }

}  // namespace tg
