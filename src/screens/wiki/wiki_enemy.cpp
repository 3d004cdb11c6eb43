/*
 * Fills the encyclopedia with a tile for each enemy of the current world and shows details of the
 * selected one. Tiles of enemies not yet unlocked carry a lock and answer a tap with a refusal;
 * others pass themselves to the list, which moves the selection and updates the details.
 */
#include "screens/wiki/wiki_enemy.h"

#include "foundation/data/enemy_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/game_layout.h"
#include "screens/wiki/wiki_enemy_information.h"

namespace tg {

void WikiEnemyElement::Describe(Fields& fields) {
  WikiElement::Describe(fields);
  fields.Action("Select", this, &WikiEnemyElement::Select);
}

void WikiEnemyElement::Setup(const EnemyDatabase& enemy) {
  database = &enemy;
  Owner().SetName(NameOf(enemy.enemyID));
  Show(enemy.preview, enemy.Unlocked());
}

void WikiEnemyElement::Select() {
  if (!database->Unlocked()) {
    return GameLayout::Instance()->PopRefusal(ToLanguage("notice_unlock_enemy"));
  }
  Owner().RequireInParents<WikiEnemy>()->SelectElement(*this);
}

void WikiEnemy::Describe(Fields& fields) {
  fields.Required("enemiesStruct", enemiesStruct);
  fields.Required("information", information);
  fields.Required("noticeUnlockedObj", noticeUnlockedObj);
}

void WikiEnemy::GenerateEnemiesList() {
  enemiesStruct.Clear();
  for (const EnemyDatabase* enemy : ResourcesData::Instance().EnemyDatabases()) {
    if (enemy->world != GameDatas::WorldCurrent()) continue;
    WikiEnemyElement& tile = enemiesStruct.GetObject();
    tile.Setup(*enemy);
    // The first unlocked enemy in record order becomes the selection, so locked ones ahead of it
    // are passed over.
    if (!current && enemy->Unlocked()) current = &tile;
  }
  // Details and notice exclude each other: with no enemy unlocked, only the notice shows and
  // nothing is selected.
  information->Owner().SetActive(current != nullptr);
  noticeUnlockedObj->SetActive(!current);
  if (current) SelectElement(*current);
}

void WikiEnemy::SelectElement(WikiEnemyElement& tile) {
  if (current) current->Selection(false);
  current = &tile;
  tile.Selection(true);
  information->Setup(tile.Database());
}

}  // namespace tg
