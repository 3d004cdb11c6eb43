#pragma once

#include "battle/combat/character_affect.h"
#include "combatants/heroes/hero_data.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "support/game_test.h"

namespace tg {

/// The first stage without its waves, with one hero on an open stretch of road.
class HeroTest : public GameTest {
 protected:
  static constexpr float kDummyHealth = 10000;

  void Enter(HeroID id, int level, PetID pet = PetID::none, int petLevel = 1);

  /// An enemy that neither walks nor fights, so far from where the hero started.
  Object& Dummy(Vec2 offset);
  Vec3 At(Vec2 offset) const;
  void Cast(Vec2 offset);
  /// Keeps a unit from its basic attacks.
  static void Disarm(Object& unit) { Status(unit).Stun("Stun", 1000); }

  /// Gives the hero these chances, in place of its record's, until it next enters the field.
  void SetIntrinsics(float first, float second, float third);
  template <class T = HeroData>
  const T& Stats() const {
    return hero->Require<Hero_Data>()->StatsAs<T>();
  }

  static Object_Data& Data(const Object& unit) { return *unit.Require<Object_Data>(); }
  static Character_Affect& Status(const Object& unit) { return *unit.Require<Character_Affect>(); }
  static float Lost(const Object& unit) { return Data(unit).HpMax() - Data(unit).HpCurrent(); }
  static void KnockDown(Object& unit);
  /// Whatever is on a layer, near the hero's start.
  std::vector<Object*> On(std::string_view layer) const;

  Handle<Object> hero;
};

}  // namespace tg
