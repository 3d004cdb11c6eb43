/*
 * Exercises heroes and pets through their database records, which hold the fixed numbers while
 * level, experience and skill levels are set by the tests. GetData combines the two into numbers
 * for the current level, and the description calls put such numbers into texts. A pet and a hero
 * are also joined and looked up from the hero's side.
 */
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/save/game_datas.h"
#include "support/records_test.h"

namespace tg {
namespace {

class CompanionTest : public RecordsTest {
 protected:
  CompanionTest() {
    AddHeroes();
    AddPet("sylvia", "timeSkill1: 8, percentHealSkill1: 12.5, percentHealSkill2: 40");
  }

  static const HeroDatabase& Dazude() {
    return ResourcesData::Instance().GetHeroDatabase(HeroID::dazude);
  }
  static const PetDatabase& Sylvia() {
    return ResourcesData::Instance().GetPetDatabase(PetID::sylvia);
  }
};

TEST_F(CompanionTest, ExperienceRaisesLevelsUpToTheLast) {
  struct Case {
    int level, exp, gain, levelAfter;
    HeroDatabase::Experience after;
  };
  const Case cases[] = {{1, 0, 999, 1, {999, 1000}},
                        {1, 0, 1000, 2, {0, 1500}},
                        {1, 0, 2500, 3, {0, 2200}},
                        {2, 1400, 150, 3, {50, 2200}},
                        {19, 40000, 100000, 20, {40600, 40600}}};
  // Level and experience are both set for every case, because the case before leaves its own
  // behind.
  for (const auto& [level, exp, gain, levelAfter, after] : cases) {
    Dazude().SetLevel(level);
    GameDatas::SetExpHero(HeroID::dazude, exp);
    // A gain can cross several levels, and each takes its own price: 2500 pays 1000 and 1500 and
    // arrives at level 3 with 0. From 1400 at level 2, 150 more pays the 1500 and carries 50 over.
    // At level 20 the surplus is dropped and the bar stays full.
    Dazude().AddExp(gain);
    EXPECT_EQ(Dazude().Level(), levelAfter);
    EXPECT_EQ(Dazude().Exp(), after);
    EXPECT_EQ(Dazude().PriceUpgrade(), after.needed - after.current);
  }
  // The last case left the hero at level 20, where experience changes nothing and so raises no
  // event.
  EXPECT_THAT(EventsOf([] { Dazude().AddExp(5); }), testing::IsEmpty());
}

TEST_F(CompanionTest, AHerosNumbersAndTextsGoByItsLevels) {
  const HeroDatabase& hero = Dazude();
  hero.SetLevel(5);
  for (const auto& [skill, level] : {std::pair(1, 1), {2, 1}, {4, 2}})
    hero.SetLevelSkill(skill, level);
  // The skills have taken 1 + 1 + 2 = 4 of the 5 points that level 5 gives.
  EXPECT_EQ(hero.HeroPoint(), 1);
  EXPECT_TRUE(hero.IsUnlockedSkill(3));
  // Having levels in a skill does not unlock it; at hero level 5 the fourth is still closed.
  EXPECT_FALSE(hero.IsUnlockedSkill(4));

  hero.SetLevel(10);
  hero.SetLevelSkill(4, 1);
  const std::unique_ptr<HeroData> data = hero.GetData();
  // Nine levels above the first add 9 to the record's 10. GetData hands over an object of its own,
  // so the record must still read 10 afterwards.
  EXPECT_EQ(data->damage, 19);
  EXPECT_EQ(data->maxHp, 280);
  EXPECT_EQ(data->As<HeroDazudeData>().percentIntrinsic1, 11);
  EXPECT_EQ(data->As<HeroDazudeData>().percentIntrinsic3, 30);
  EXPECT_EQ(hero.data->damage, 10);

  UseTexts(
      "description_skill_2_hero_dazude\tHERO_NAME {0} {1} HERO_NAME\n"
      "description_skill_4_hero_dazude\t{0} {1}\n");
  // The name is filled in at both places, not just the first.
  EXPECT_EQ(hero.GetDescriptionSkill(2),
            "Bran <color=#FFFFFFFF>21</color> <color=#FEFFB1>2</color> Bran");
  EXPECT_EQ(hero.GetDescriptionSkill(4), "<color=#FEFFB1>13.53</color> 4");
}

TEST_F(CompanionTest, APetGrowsAndGoesWithAHero) {
  const PetDatabase& pet = Sylvia();
  EXPECT_EQ(pet.PriceUpgrade(), 500);
  pet.SetLevel(3);
  EXPECT_EQ(pet.PriceUpgrade(), 1100);
  EXPECT_EQ(pet.GetData()->maxHp, 140);
  // Health grows with the level, but this percentage is still the record's own 40 at level 3.
  EXPECT_EQ(pet.GetData()->As<SylviaData>().percentHealSkill2, 40);

  EXPECT_EQ(Dazude().PetEquipped(), nullptr);
  pet.SetHeroEquipped(HeroID::dazude);
  // The link is set on the pet, yet the hero finds it and returns the very same record.
  EXPECT_EQ(Dazude().PetEquipped(), &pet);

  UseTexts(
      "name_skill_1_pet_sylvia\tMend\nname_skill_2_pet_sylvia\tWake\n"
      "notice_unlocked_at_level\tlevel {0}\n"
      "description_skill_1_pet_sylvia\tPET_NAME {0} {1}\n");
  EXPECT_EQ(pet.GetSkillName(1), "Mend");
  // The pet is at level 3, so its second skill carries the level that opens it, while the first
  // shows a bare name.
  EXPECT_EQ(pet.GetSkillName(2), "Wake<color=#FF0000FF> (level 10)</color>");
  EXPECT_EQ(pet.GetSkillDescription(1), "Pip <color=#FEFFB1>8</color> <color=#FEFFB1>12.5</color>");
}

}  // namespace
}  // namespace tg
