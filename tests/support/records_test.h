#pragma once

#include <string>
#include <vector>

#include "foundation/events/event_id.h"
#include "support/game_test.h"

namespace tg {

/// A run with no records but those that the test writes, and two worlds of 20 maps. Its functions
/// write a valid record with plain numbers; `more` adds fields to it or replaces them.
class RecordsTest : public GameTest {
 protected:
  RecordsTest();

  /// Stands in for content/data/<file>.yaml. Records that were handed out before are gone.
  static void AddRecord(const std::string& file, const std::string& yaml,
                        const std::string& more = "");
  static void AddEnemy(const std::string& id, const std::string& more = "");
  /// The fields of the kind's rank skills go in `more`.
  static void AddTower(const std::string& id, const std::string& more);
  /// `stats` are those that only this hero has.
  static void AddHero(const std::string& id, const std::string& stats,
                      const std::string& more = "");
  /// The swordsman, dazude and selene.
  static void AddHeroes();
  static void AddPet(const std::string& id, const std::string& stats);
  static void AddEquipmentKind(const std::string& id, const std::string& more = "");

  /// Replaces all texts with lines of a key, a tab and an English text.
  static void UseTexts(const std::string& lines);

  /// Every event that is posted while `action` runs.
  static std::vector<EventID> EventsOf(const std::function<void()>& action);

  static constexpr char kArcherSkills[] =
      "countArcherExtent: 1, percentSpeedAttackExtent: 12.5, percentCrit: 10, "
      "percentSummonArrowRain: 5";
  static constexpr char kWizardSkills[] =
      "countFireExtent: 2, percentDamageExtent: 15, percentRangeExtent: 10, percentageSlow: 30";
  static constexpr char kTurretSkills[] =
      "percentRangeExplosiveExtent: 20, percentDamageExtent: 15, percentReduceTimeAttack: 10";
};

}  // namespace tg
