/*
 * Puts a pet beside a swordsman in a battle and checks what its skills do for him, to his foes and
 * to the pet itself. Bring must come before anything else in a test: it enters the battle, fills
 * the handle that PetStats and the checks dereference, and disarms the hero so that the wounds on
 * a foe can be laid to the pet. Expected amounts are mostly computed from the pet's or hero's own
 * stats, so rebalancing the data need not break the tests.
 */
#include "battle/combat/object_attack.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/pets/pet.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "screens/hud/hero_ui_element.h"
#include "support/hero_test.h"

namespace tg {
namespace {

constexpr int kGrown = 5;  // Both skills are open by then.

class PetTest : public HeroTest {
 protected:
  void Bring(PetID id, int level) {
    Enter(HeroID::swordsman, 1, id, level);
    // The first Pet_Data under the scene root is taken, so this must run before a pet such as Rex
    // adds clones of itself.
    pet = &Scene::Root().RequireInChildren<Pet_Data>()->Owner();
    Disarm(*hero);
  }

  template <class T>
  const T& PetStats() const {
    return Data(*pet).StatsAs<T>();
  }

  Handle<Object> pet;
};

TEST_F(PetTest, APetFollowsItsHeroAndRisesFromItsTombstone) {
  Bring(PetID::titan, 1);
  hero->Require<Ally_Controller>()->SetDestination(At({-4, 0}));
  Wait(5);
  EXPECT_NEAR(glm::distance(pet->Position(), At({-4, 0})), 1, 0.15);

  KnockDown(*pet);
  // The two waits bracket the return: still down after 39 seconds, up again by 41, and with full
  // health.
  Wait(39);
  EXPECT_FALSE(pet->IsActive());
  Wait(2);
  EXPECT_TRUE(pet->IsActive());
  EXPECT_EQ(Lost(*pet), 0);
}

TEST_F(PetTest, RexCallsThreeClonesButOnlyInAFight) {
  Bring(PetID::rex, 1);
  Wait(3);
  EXPECT_EQ(On("Pet").size(), 1u);
  EXPECT_EQ(Status(*hero).PercentagePowerup(), 0);

  Object& foe = Dummy({0.5f, 0});
  // Clones are listed under the same name as their original, so three of them bring the count from
  // 1 to 4.
  ASSERT_TRUE(WaitUntil([&] { return On("Pet").size() == 4; }, 3));
  // With the original disarmed, whatever the foe loses from here on is the work of the clones.
  Disarm(*pet);
  Wait(1);
  const float before = Lost(foe);
  // Together with the second already waited, this ends 0.1 seconds after the clones' time is up,
  // so the same check sees both their damage and their departure.
  Wait(PetStats<RexData>().timeCloneSkill1 - 0.9);
  EXPECT_GT(Lost(foe), before);
  EXPECT_EQ(On("Pet").size(), 1u);
}

TEST_F(PetTest, RexsRoarPowersUpHisHero) {
  Bring(PetID::rex, kGrown);
  Wait(2);
  EXPECT_EQ(Status(*hero).PercentagePowerup(), PetStats<RexData>().percentDamageSkill2);
}

TEST_F(PetTest, TheFalconShootsWeakensThreeAndLengthensItsHerosRangeWhileItLives) {
  Bring(PetID::falcon, kGrown);
  std::vector<Object*> foes;
  // Four foes stand close together, one more than the weakening may touch, so a skill that hit
  // everybody would fail the count.
  for (const float x : {1.f, 1.1f, 1.2f, 1.3f}) foes.push_back(&Dummy({x, 0}));
  Wait(3);
  EXPECT_GT(Lost(*foes[0]), 0);
  EXPECT_EQ(
      std::ranges::count_if(foes, [](Object* foe) { return Status(*foe).PercentageWeaken() > 0; }),
      3);
  // The stat is a percentage: 20 would turn a range of 2 into 2 * 1.2 = 2.4.
  EXPECT_FLOAT_EQ(Data(*hero).Range(),
                  Stats().range * (1 + PetStats<FalconData>().percentRangeSkill2 / 100));

  KnockDown(*pet);
  Wait(5);
  EXPECT_FLOAT_EQ(Data(*hero).Range(), Stats().range);
}

TEST_F(PetTest, TitanShieldsHisHeroAndStomps) {
  Bring(PetID::titan, kGrown);
  Dummy({0.1f, 0});
  Object& behind = Dummy({-1.5f, 0});
  EXPECT_TRUE(WaitUntil([&] { return Status(*hero).IsShield(); }, 3));
  ASSERT_TRUE(WaitUntil([&] { return Lost(behind) > 0; }, 4));
  // Checked as soon as the first loss shows, so it must equal one stomp and nothing else.
  EXPECT_NEAR(Lost(behind), PetStats<TitanData>().damageSkill2, 0.1);
  EXPECT_EQ(Status(behind).PercentageSlow(), PetStats<TitanData>().percentSlowSkill2);
}

TEST_F(PetTest, AYoungSylviaHealsHerHeroButCannotReviveHim) {
  Bring(PetID::sylvia, 1);
  // Starting from 1 leaves room for the whole heal, which would otherwise be cut off at full
  // health.
  Data(*hero).SetHpCurrent(1);
  Wait(1);
  EXPECT_NEAR(Data(*hero).HpCurrent(),
              1 + Stats().maxHp * PetStats<SylviaData>().percentHealSkill1 / 100, 0.1);

  KnockDown(*hero);
  // One second short of the hero's ordinary revival, so only the pet could have raised him by now.
  Wait(Stats().timeRevival - 1);
  EXPECT_FALSE(Data(*hero).IsLife());
  EXPECT_TRUE(Data(*pet).IsLife());
}

TEST_F(PetTest, SylviaGivesHerLifeForHerHeroAndLeavesNoCountdown) {
  Bring(PetID::sylvia, kGrown);
  const Image& countdown =
      *hero->Require<Hero_Data>()->uIElement->Owner().Find("Shade")->Require<Image>();
  KnockDown(*hero);
  Wait(1);
  EXPECT_GT(countdown.fill, 0);

  ASSERT_TRUE(WaitUntil([&] { return Data(*hero).IsLife(); }, 7));
  EXPECT_NEAR(Data(*hero).HpCurrent(),
              Stats().maxHp * PetStats<SylviaData>().percentHealSkill2 / 100, 0.1);
  EXPECT_TRUE(Status(*hero).IsShield());
  Wait(1);
  EXPECT_EQ(countdown.fill, 0);
  EXPECT_FALSE(pet->IsActive());

  // The old countdown would have restored him in full.
  Wait(Stats().timeRevival - 4);
  // The skill restores only a share of his health, so a remaining loss shows that no full
  // restoration came after it.
  EXPECT_GT(Lost(*hero), 0);
}

}  // namespace
}  // namespace tg
