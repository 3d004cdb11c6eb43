/*
 * Gathers the faults in the game's records into one list instead of stopping at the first. Run
 * takes over what each table noted while it was read, looks up the texts, and then follows the
 * references between records: map to script, script to map and enemy, star quest to map. Each
 * check adds lines to the shared `faults`, so their order is that of the calls in Run.
 */
#include "foundation/data/record_check.h"

#include "foundation/data/quest_kinds.h"
#include "foundation/data/record_tables.h"
#include "foundation/data/victory_rewarded.h"
#include "foundation/localisation/language_manager.h"

namespace tg {
namespace {

class RecordCheck {
 public:
  explicit RecordCheck(RecordTables& tables) : tables(tables) {}

  std::vector<std::string> Run() {
    CheckAlone(tables.Items(), tables.Enemies(), tables.Scripts(), tables.Heroes(), tables.Pets(),
               tables.Towers(), tables.Quests(), tables.Plants(), tables.WorldRewards(),
               tables.Equipments());
    Note(tables.Maps().faults);
    CheckMaps();
    CheckScripts();
    CheckStarQuests();
    CheckNamedByRules();
    // Data() is called just for the Error it may throw, which NoteFault turns into a line; the
    // result is dropped.
    for (const EnemyDatabase* enemy : tables.Enemies().list)
      NoteFault(faults, [&] { enemy->Data(); });
    NoteFault(faults, [] { VictoryRewarded::Instance(); });
    return faults;
  }

 private:
  void Note(const std::vector<std::string>& more) {
    faults.insert(faults.end(), more.begin(), more.end());
  }

  void CheckAlone(const auto&... each) { (CheckTable(each), ...); }

  void CheckTable(const auto& table) {
    Note(table.faults);
    for (const Record* record : table.list) {
      for (const std::string& key : record->TextKeys()) {
        if (LanguageManager::HasText(key)) continue;
        faults.push_back(
            fmt::format("{}: there is no text '{}' in content/text", record->where, key));
      }
    }
  }

  // `where` names the place that refers to the record, since a missing record has no place itself.
  void Need(const auto& table, std::string_view what, const std::string& key,
            std::string_view where) {
    if (!table.Has(key))
      faults.push_back(fmt::format("{}: there is no {} of {}", where, what, key));
  }

  // A gap is reported once, at the stage after it: with stages 1, 3 and 4, stage 3 misses 2, and 4
  // finds 3.
  void CheckMaps() {
    for (const auto& [key, entry] : tables.Maps().byKey) {
      const MapDatabase& map = *entry.record;
      // Stages are counted, so there can be no gap.
      if (map.stage > 1)
        Need(tables.Maps(), "map", StageKey(map.world, map.stage - 1), entry.where);
      // With no scripts at all the check is skipped, rather than giving a line for each map.
      if (!tables.Scripts().list.empty()) Need(tables.Scripts(), "spawn script", key, entry.where);
    }
  }

  void CheckScripts() {
    for (const SpawnEnemyData* script : tables.Scripts().list) {
      Need(tables.Maps(), "map", StageKey(script->world, script->stage), script->where);
      const std::vector<EnemyID> kinds = script->EnemyKinds();
      for (const EnemyID kind : kinds)
        Need(tables.Enemies(), "record", RecordKey(kind), script->where);
      // `none` stands for no priority and passes.
      const EnemyID priority = script->priorityEnemy;
      if (priority != EnemyID::none && std::ranges::count(kinds, priority) == 0) {
        faults.push_back(fmt::format("{}: the priority enemy is in no wave", script->where));
      }
    }
  }

  void CheckStarQuests() {
    for (const QuestData* quest : tables.Quests().list) {
      // The cast gives null for the other kinds, which name no stage.
      const auto* stars = dynamic_cast<const Quest3StarStageData*>(quest);
      if (stars) Need(tables.Maps(), "map", StageKey(stars->world, stars->stage), stars->where);
    }
  }

  /// The towers and heroes that the first world's rules ask for by name.
  void CheckNamedByRules() {
    using enum TowerID;
    NeedAll(tables.Towers(), "content/data/towers", {archer, guard, wizard, turret});
    NeedAll(tables.Heroes(), "content/data/heroes",
            {HeroID::swordsman, HeroID::dazude, HeroID::selene});
  }

  template <class Id>
  void NeedAll(const auto& table, std::string_view folder, std::initializer_list<Id> ids) {
    // As with the scripts in CheckMaps, an empty table asks for nothing.
    if (table.list.empty()) return;
    for (const Id id : ids) Need(table, "record", RecordKey(id), folder);
  }

  RecordTables& tables;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> CheckRecords(RecordTables& tables) { return RecordCheck(tables).Run(); }

}  // namespace tg
