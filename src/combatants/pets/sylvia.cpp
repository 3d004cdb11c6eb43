/*
 * Lets Sylvia heal her hero and give her life for him. When the hero is knocked down, IEWait waits
 * for his object to go inactive, marks the sacrifice and kills her; the event of her death clip
 * then revives him, and the clip's end destroys her.
 */
#include "combatants/pets/sylvia.h"

#include "battle/combat/object_take_damage.h"
#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "combatants/heroes/hero_data.h"
#include "screens/hud/hero_ui_element.h"

namespace tg {
namespace {

constexpr float kShieldSeconds = 5;

}  // namespace

void Sylvia_Skill1::OnEventSkill() {
  const float share = data->StatsAs<SylviaData>().percentHealSkill1 / 100;
  Affect(*data->hero, &IHeal::Heal, "GreenHeal",
         data->hero->Require<Object_Data>()->HpMax() * share);
}

void Sylvia_Skill2::OnCreate() {
  data = Require<Pet_Data>();
  OnClipEvent(*this, stateRevival, [this] {
    // The exchange clears the mark as it reads it, so one sacrifice revives once, and an ordinary
    // death that plays the same clip revives nobody.
    if (std::exchange(sacrificed, false)) RevivalHero();
  });
  OnClipComplete(*this, stateRevival, [this] { Require<ObjectManager>()->DestroyObject(); });
}

void Sylvia_Skill2::OnObjectInited() {
  if (!data->HasSkill(2)) return;
  HeroIntake().onKnockedDown.Add(this, [this](Object&, Component*) { Restart(IEWait()); });
}

// The hero can outlast her, and his event must not call a pet that is gone.
void Sylvia_Skill2::OnObjectDestroyed() { HeroIntake().onKnockedDown.Remove(this); }

Routine Sylvia_Skill2::IEWait() {
  co_await Until([this] { return !data->hero->IsActive(); });
  // She may have fallen herself during the wait.
  if (!data->IsLife()) co_return;
  // Set before Execution, so that the mark is in place whenever her death clip reaches its event.
  sacrificed = true;
  Require<Object_TakeDamage>()->Execution();
}

void Sylvia_Skill2::RevivalHero() {
  Hero_Data& hero = *data->hero->Require<Hero_Data>();
  // The hero may have returned by other means before the clip's event; his health is then left
  // alone.
  if (hero.IsLife()) return;
  hero.uIElement->RevivalImediate();
  // Set after the revival, so this value has the last word: 30 percent of 400 leaves him with 120.
  hero.SetHpCurrent(hero.HpMax() * data->StatsAs<SylviaData>().percentHealSkill2 / 100);
  Affect(hero.Owner(), &IShield::Shield, "Shield", kShieldSeconds);
}

Object_TakeDamage& Sylvia_Skill2::HeroIntake() const {
  return *data->hero->Require<Object_TakeDamage>();
}

}  // namespace tg
