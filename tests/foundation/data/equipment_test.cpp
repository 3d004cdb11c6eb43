/*
 * Covers pieces of equipment from the single piece, through the totals of a hero's pieces, to the
 * texts of a kind. The fixture writes two small kinds whose numbers are given by rank, and the
 * tests add pieces of them to the save. Changes go through the piece and are read back from the
 * saved game. Totals are read from EquipmentValues after a Load.
 */
#include "foundation/data/equipment.h"
#include "foundation/data/equipment_database.h"
#include "foundation/data/equipment_values.h"
#include "foundation/save/game_datas.h"
#include "support/records_test.h"

namespace tg {
namespace {

using PropertyExtention::GetValue;
using testing::ElementsAre;

class EquipmentTest : public RecordsTest {
 protected:
  // Ranks are left out on purpose: damage has no entry for rank 2 and range has none for 1 or 3,
  // so the tests can show what fills a gap.
  EquipmentTest() {
    AddHeroes();
    AddEquipmentKind("hood", "data: {health: {1: 40}, gold_dropped_on_kill_percent: {1: 2}}");
    AddEquipmentKind(
        "warbow",
        "equipmentGroupID: group3, data: {damage: {1: 10, 3: 30}, base_range_percent: {2: 5}}");
  }

  static Equipment Add(EquipmentID id, int rank = 1) {
    return GameDatas::AddEquipment({id, 1}, 1, rank);
  }
};

TEST_F(EquipmentTest, APiecesNumbersGoByRankAndLevel) {
  Equipment bow = Add(EquipmentID::warbow, 2);
  // Rank 2 has no damage of its own, so the 10 of rank 1 still holds.
  EXPECT_EQ(GetValue(bow.GetData().damage), 10);
  EXPECT_THAT(EventsOf([&] { bow.SetRank(3); }), ElementsAre(EventID::EquipmentRankChanged));
  EXPECT_THAT(EventsOf([&] { bow.SetLevel(11); }), ElementsAre(EventID::EquipmentLevelChanged));
  // Setting the level it already has raises no event.
  EXPECT_THAT(EventsOf([&] { bow.SetLevel(11); }), testing::IsEmpty());
  const EquipmentData saved = GameDatas::Equipments().at(bow.code).GetData();
  // Rank 3 gives 30, which level 11 raises by half to 45. The range comes from rank 2 and stays at
  // 5, so the level does not scale it.
  EXPECT_EQ(GetValue(saved.damage), 45);
  EXPECT_EQ(GetValue(saved.base_range_percent), 5);
  EXPECT_EQ(EquipmentDatabase::GetPriceUpgrade(2), 150);
}

TEST_F(EquipmentTest, PiecesAddUpForTheirWearerAndCountTowardSets) {
  for (const int rank : {1, 1, 1, 3}) Add(EquipmentID::warbow, rank).SetEquipped(HeroID::selene);
  for (int i = 0; i < 2; ++i) Add(EquipmentID::hood).SetEquipped(HeroID::selene);
  Add(EquipmentID::hood);
  EquipmentValues::Load();
  // A second Load must build the totals afresh. If it added to the first, every sum below would
  // double.
  EquipmentValues::Load();
  // Three bows of rank 1 and one of rank 3: 3 * 10 + 30 = 60. A higher rank's number replaces the
  // lower one, or the last bow would bring 40.
  EXPECT_EQ(GetValue(EquipmentValues::GetEquipmentData(HeroID::selene).damage), 60);
  EXPECT_EQ(GetValue(EquipmentValues::GetEquipmentData(HeroID::selene).health), 80);
  EXPECT_EQ(GetValue(EquipmentValues::GetEquipmentData(HeroID::dazude).health), 0);
  // Asked without a hero, the total includes the hood that nobody wears: 3 * 2 = 6. Selene's
  // health above counts just her two hoods, 2 * 40 = 80.
  EXPECT_EQ(GetValue(EquipmentValues::GetEquipmentData().gold_dropped_on_kill_percent), 6);
  EXPECT_TRUE(EquipmentValues::IsUnlockCombine(HeroID::selene, EquipmentGroupID::group3, 4));
  EXPECT_FALSE(EquipmentValues::IsUnlockCombine(HeroID::selene, EquipmentGroupID::group1, 4));
}

TEST_F(EquipmentTest, AKindDescribesItsRanksAndItsSet) {
  UseTexts(
      "description_equipment_property_damage\tHit {0}\n"
      "description_equipment_property_base_range_percent\tReach {0}\n"
      "description_equipment_group_count\t{0} pieces\n"
      "description_equipment_group3_ability1\t+{0}%\n"
      "description_equipment_group3_ability2\t{0}% crit\n");
  const EquipmentDatabase& bow = Add(EquipmentID::warbow).Database();
  const std::map<int, std::vector<std::string>> expected{{2, {"Reach <color=#FFEB04FF>5</color>"}},
                                                         {3, {"Hit <color=#FFEB04FF>30</color>"}}};
  // Rank 1 has no entry, though the kind gives damage there. Each later rank lists just the
  // numbers it sets itself.
  EXPECT_EQ(bow.data.GetDescription(), expected);
  EXPECT_EQ(bow.EquipmentGroupDescription(), "4 pieces: +20%\n6 pieces: 10% crit");
}

}  // namespace
}  // namespace tg
