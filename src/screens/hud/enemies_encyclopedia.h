#pragma once

#include "foundation/ui/board_uis.h"
#include "foundation/ui/element_struct.h"
#include "foundation/util/singleton.h"

namespace tg {

class TemplatePreview;
class Text;
class WikiEnemyInformation;
struct EnemyDatabase;

class BoardEnemyInformation : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;

  void Setup(const EnemyDatabase& database);

 private:
  Handle<WikiEnemyInformation> information;
};

/// The card of an enemy that is met for the first time. A tap trades it for the enemy's page.
class EnemyInformationElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const EnemyDatabase& enemy);
  void Select();

 private:
  Handle<TemplatePreview> ren;
  Handle<Text> nameText;
  const EnemyDatabase* database = nullptr;
};

/// The strip of those cards.
class EnemiesEncyclopedia : public Singleton<EnemiesEncyclopedia> {
 public:
  void Describe(Fields& fields) override;

  void Show(const EnemyDatabase& database) { enemyStruct.GetObject().Setup(database); }

 private:
  ElementStruct<EnemyInformationElement> enemyStruct;
};

}  // namespace tg
