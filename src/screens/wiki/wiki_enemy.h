#pragma once

#include "foundation/ui/element_struct.h"
#include "screens/wiki/wiki_element.h"

namespace tg {

class WikiEnemyInformation;
struct EnemyDatabase;

/// The tile of one kind of enemy.
class WikiEnemyElement : public WikiElement {
 public:
  void Describe(Fields& fields) override;

  void Setup(const EnemyDatabase& enemy);
  void Select();
  const EnemyDatabase& Database() const { return *database; }

 private:
  const EnemyDatabase* database = nullptr;
};

/// The encyclopedia's tab of the current world's enemies. It opens on the first that has been met.
class WikiEnemy : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Setup(); }

  void Setup() { GenerateEnemiesList(); }
  void SelectElement(WikiEnemyElement& tile);

 private:
  void GenerateEnemiesList();

  ElementStruct<WikiEnemyElement> enemiesStruct;
  Handle<WikiEnemyInformation> information;
  Handle<Object> noticeUnlockedObj;
  Handle<WikiEnemyElement> current;
};

}  // namespace tg
