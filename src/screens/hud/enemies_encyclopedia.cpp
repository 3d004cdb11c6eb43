/*
 * Shows cards of enemies and opens the page of the one that is tapped. A card keeps the record
 * given to Setup; Select hides the card and passes that record to the board, which hands it on to
 * its information panel. Setup must therefore come before Select.
 */
#include "screens/hud/enemies_encyclopedia.h"

#include "battle/controller/game_play_controller.h"
#include "foundation/data/enemy_database.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/text.h"
#include "screens/wiki/wiki_enemy_information.h"

namespace tg {

void BoardEnemyInformation::Describe(Fields& fields) {
  fields.Required("information", information);
}

void BoardEnemyInformation::Setup(const EnemyDatabase& database) { information->Setup(database); }

void EnemyInformationElement::Describe(Fields& fields) {
  fields.Required("ren", ren);
  fields.Required("nameText", nameText);
  fields.Action("Select", this, &EnemyInformationElement::Select);
}

void EnemyInformationElement::Setup(const EnemyDatabase& enemy) {
  // Kept as a pointer for the later tap, so the record must outlive the card's use of it.
  database = &enemy;
  ren->SetTemplate(enemy.preview);
  nameText->SetText(enemy.enemyName);
}

void EnemyInformationElement::Select() {
  Owner().SetActive(false);
  GamePlay_Controller::Instance()
      ->GetBoard<BoardEnemyInformation>("BoardEnemyInformation")
      .Setup(*database);
}

void EnemiesEncyclopedia::Describe(Fields& fields) { fields.Required("enemyStruct", enemyStruct); }

}  // namespace tg
