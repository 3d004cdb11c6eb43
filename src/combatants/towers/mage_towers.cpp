/*
 * Drives the mage towers: their damage and range, their volleys of souls, and their decoy and
 * healing skills. Rank skills are read through AtRank whenever a value is needed, so the figures
 * follow the tower's present state. For a volley the element asks the tower's attack for one
 * record and a soul count, then sends a soul to each target it gets back. The skill elements
 * search for their own targets, and their Action reports whether anything was done.
 */
#include "combatants/towers/mage_towers.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "combatants/enemies/dummy.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/render/particle_system.h"

namespace tg {
namespace {

constexpr int kSouls = 4;
constexpr float kSlowSeconds = 1;
constexpr float kDecoySeconds = 3;

// Refuses objects without Character_Affect, those that do not allow the change, and decoys
// themselves, so a decoy is not swapped for another.
bool MayBeSwapped(const Object& target) {
  const Character_Affect* affect = target.Get<Character_Affect>();
  return affect && affect->canChicken && !target.Get<Dummy>();
}

}  // namespace

using Extensions::PlusPercent;

float MageTower_Data::Damage() const {
  return Tower_Data::Damage() *
         PlusPercent(AtRank(2, Record<WizardTowerDatabase>().percentDamageExtent));
}

float MageTower_Data::Range() const {
  return Tower_Data::Range() *
         PlusPercent(AtRank(3, Record<WizardTowerDatabase>().percentRangeExtent));
}

SharedDamager MageTower_Attack::MakeDamager() {
  SharedDamager damager = TowerTarget_Attack::MakeDamager();
  if (const float slow = data->AtRank(4, data->Record<WizardTowerDatabase>().percentageSlow);
      slow > 0) {
    // The handler holds just the slow value and not the tower, so it stays valid for as long as
    // the record is in flight.
    damager->onTakeDamage.AddForever(
        [slow](Object& victim) { Affect(victim, &ISlow::Slow, slow, kSlowSeconds); });
  }
  return damager;
}

int MageTower_Attack::CountFire() const {
  // Four souls are the base: an extent of 2 makes it 6.
  return kSouls + data->AtRank(1, data->Record<WizardTowerDatabase>().countFireExtent);
}

void MageElement_Attack::Describe(Fields& fields) {
  AnimatedElement::Describe(fields);
  fields.Required("soulSource", soulSource);
  fields.Required("posAttack", posAttack);
}

void MageElement_Attack::Fire() {
  // One record serves the whole volley, so all its souls carry the same damage and the same slow.
  const SharedDamager damager = attack->MakeDamager();
  const int souls = attack->Require<MageTower_Attack>()->CountFire();
  for (Object* target : attack->GetTargetsLedBy(mainTarget, souls)) {
    PoolingManager::Take<Soul>(*soulSource, posAttack->Position()).Fire(*target, damager);
  }
}

void MageElement_Dummy::Describe(Fields& fields) {
  fields.Required("dummySource", dummySource);
  fields.Required("layerTarget", layerTarget);
}

bool MageElement_Dummy::Action() {
  // No sorting is asked for, so the enemy taken below is simply the first one found that may be
  // swapped.
  const std::vector<Object*> targets = FindTarget::GetTargets(
      Position(), data->Range(), MayBeSwapped, layerTarget, TargetSortType::none);
  if (targets.empty()) return false;
  PoolingManager::Take<Dummy>(*dummySource, targets[0]->Position())
      .Attack(*targets[0], kDecoySeconds);
  return true;
}

void MageElement_Heal::Describe(Fields& fields) {
  fields.Required("magicCircle", magicCircle);
  fields.Required("layerTarget", layerTarget);
}

void MageElement_Heal::Init() {
  // The circle takes the same reach that Action searches, so the picture matches the healed area.
  // It is sized just here, so a later change of range shows after the next Init.
  magicCircle->SetScale(Reach());
  TowerElement_SkillAction::Init();
}

bool MageElement_Heal::Action() {
  // At branch level 2 and 5 percent per level the share is 0.1, so an ally with 200 full health
  // gains 20.
  const float share = data->LevelBranch * PercentPerLevel() / 100;
  for (const Object* ally : FindTarget::GetTargets(Position(), Reach(), layerTarget)) {
    Object_Data& health = *ally->Require<Object_Data>();
    health.SetHpCurrent(health.HpCurrent() + health.HpMax() * share);
  }
  // The action counts as done even when no ally was in reach.
  return true;
}

void TowerFrostElement_Heal::Describe(Fields& fields) {
  MageElement_Heal::Describe(fields);
  fields.Required("healParticle", healParticle);
}

bool TowerFrostElement_Heal::Action() {
  // The effect is played before the search for allies, so the wave shows even if it heals nobody.
  for (ParticleSystem* particles : healParticle->Owner().AllInChildren<ParticleSystem>()) {
    particles->Play();
  }
  return MageElement_Heal::Action();
}

}  // namespace tg
