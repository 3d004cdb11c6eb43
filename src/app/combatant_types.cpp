/*
 * Registers the component classes declared under combatants/: allies, bosses, enemies, heroes,
 * pets, projectiles and towers. RegisterComponentTypes calls it after the battle list and before
 * the screen list. The work is a flat run of Register calls with no branch and no state kept here,
 * so a class is either listed or not registered by this layer. Register is not declared in
 * component_types.h; it arrives with the component headers, as do the class names. Several classes
 * can share one header, so there are fewer includes than calls.
 */
#include "app/component_types.h"
#include "combatants/allies/ally_attack.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/allies/ally_motor.h"
#include "combatants/allies/squad_units.h"
#include "combatants/allies/turret_robot.h"
#include "combatants/bosses/boss1.h"
#include "combatants/bosses/boss2.h"
#include "combatants/bosses/boss_controller.h"
#include "combatants/bosses/boss_life.h"
#include "combatants/bosses/lightning_shield.h"
#include "combatants/bosses/summoning_pile.h"
#include "combatants/enemies/abilities.h"
#include "combatants/enemies/dummy.h"
#include "combatants/enemies/enemy_attack.h"
#include "combatants/enemies/enemy_data.h"
#include "combatants/enemies/enemy_life.h"
#include "combatants/enemies/enemy_take_damage.h"
#include "combatants/enemies/necromancy.h"
#include "combatants/enemies/parting_gifts.h"
#include "combatants/enemies/special_attacks.h"
#include "combatants/heroes/dazude.h"
#include "combatants/heroes/grimstone.h"
#include "combatants/heroes/hero_body.h"
#include "combatants/heroes/hero_data.h"
#include "combatants/heroes/selene.h"
#include "combatants/heroes/swordsman.h"
#include "combatants/pets/falcon.h"
#include "combatants/pets/pet.h"
#include "combatants/pets/rex.h"
#include "combatants/pets/sylvia.h"
#include "combatants/pets/titan.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/hazards.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "combatants/towers/mage_towers.h"
#include "combatants/towers/shooter_towers.h"
#include "combatants/towers/siege_towers.h"
#include "combatants/towers/squad_towers.h"
#include "combatants/towers/tower_condition.h"
#include "combatants/towers/tower_controller.h"

namespace tg {

// Names are sorted character by character: digits, then capitals, then the underscore, then small
// letters. Numbers inside names are compared as text and not by value, which decides where the
// numbered enemies and bosses go.
void RegisterCombatantTypes() {
  Register<Ally_Controller>();
  Register<Ally_MeleeAttack>();
  Register<Ally_Motor>();
  Register<Archer>();
  Register<Arrow>();
  Register<ArrowArea>();
  Register<ArrowRain>();
  Register<ArrowStraightArea>();
  // The numbered boss classes come before the plain Boss_ ones because a digit sorts below the
  // underscore. A Boss3 class would go after Boss2_Throw and before Boss_Appear.
  Register<Boss1_Form1_Attack>();
  Register<Boss1_Form1_Main>();
  Register<Boss1_Form1_Mucus>();
  Register<Boss1_Form1_Smash>();
  Register<Boss1_Form1_Summon>();
  Register<Boss1_Form1_Transform>();
  Register<Boss1_Form1_Visible>();
  Register<Boss1_Form2_Attack>();
  Register<Boss1_Form2_HandShoot>();
  Register<Boss2_Attack>();
  Register<Boss2_BlowWind>();
  Register<Boss2_Smash>();
  Register<Boss2_Throw>();
  Register<Boss_Appear>();
  Register<Boss_Attack>();
  Register<Boss_Controller>();
  Register<Boss_DestroyedEndRoad>();
  Register<Boss_Manager>();
  Register<Boss_Motor>();
  Register<Boss_PathInit>();
  Register<Boss_WaveAppear>();
  Register<BrokenLand>();
  Register<BulletParabol>();
  Register<Burn>();
  Register<CannonBall>();
  Register<Dazude_Attack>();
  Register<Dazude_BurningAura>();
  Register<Dazude_Skill>();
  Register<Dummy>();
  Register<Dummy_Data>();
  // The numbered enemies start at 16 here, as those with a single digit sort further down. A
  // number with no line in this list has no numbered class of its own registered here.
  Register<Enemy16_Explosive>();
  Register<Enemy17_Attack>();
  Register<Enemy18_TakeDamage>();
  Register<Enemy19_Attack>();
  Register<Enemy19_Deactivate>();
  Register<Enemy19_Motor>();
  Register<Enemy20_Attack>();
  Register<Enemy21_Bonus>();
  Register<Enemy22_Attack>();
  Register<Enemy22_Motor>();
  Register<Enemy22_Psychosis>();
  Register<Enemy23_Attack>();
  Register<Enemy24_Summon>();
  Register<Enemy26_Bombing>();
  Register<Enemy27_Action>();
  Register<Enemy27_Motor>();
  Register<Enemy27_Summon>();
  Register<Enemy27_Weaken>();
  Register<Enemy34_Attack>();
  Register<Enemy37_Attack>();
  Register<Enemy40_IceSpray>();
  Register<Enemy42_Attack>();
  Register<Enemy42_Motor>();
  Register<Enemy42_Slide>();
  Register<Enemy43_Explosive>();
  Register<Enemy44_IceSpray>();
  // Follows Enemy44 because only the first differing character counts: '7' is greater than '4',
  // although 7 is less than 44. An Enemy5 class would go just above this line.
  Register<Enemy7_BuffSpeed>();
  Register<Enemy9_Heal>();
  // The three kinds of enemy name meet here: Enemy9 ends the digits, EnemyFly is the one with a
  // capital, and the Enemy_ names follow with the underscore.
  Register<EnemyFly_TakeDamage>();
  Register<Enemy_Appear>();
  Register<Enemy_Data>();
  Register<Enemy_Destroyed>();
  Register<Enemy_DestroyedEndRoad>();
  Register<Enemy_MeleeAttack>();
  Register<Falcon_Attack>();
  Register<Falcon_Skill1>();
  Register<Falcon_Skill2>();
  Register<FireStorm>();
  Register<Ghost>();
  Register<Grimstone_Attack>();
  Register<Grimstone_Skill>();
  Register<Grimstone_Slow>();
  Register<Guard_Attack>();
  Register<Guard_Data>();
  Register<Guard_Shield>();
  Register<Hero_AutoHeal>();
  Register<Hero_Data>();
  // The Hero_ classes are split from the classes of single heroes, which are sorted under their
  // own names, so a change to what heroes share and a change to one hero touch different parts of
  // the list.
  Register<Hero_Motor>();
  Register<Hero_Pet>();
  Register<Hero_TakeDamage>();
  Register<LightningBoss1>();
  Register<LightningPile>();
  Register<MagicBall>();
  Register<MagicBean>();
  Register<Meteorite>();
  Register<Mine>();
  // Registered with the combatants, although most names that start with Object are in the battle
  // list.
  Register<ObjectParabol>();
  Register<Pet_Data>();
  Register<Pet_Motor>();
  Register<Pet_Revival>();
  Register<Rex_Skill1>();
  Register<Rex_Skill2>();
  Register<Rocket>();
  Register<Selene_Attack>();
  Register<Selene_Data>();
  Register<Selene_Mantra>();
  Register<Selene_Powerup>();
  Register<Selene_Skill>();
  Register<Soul>();
  Register<StraightLightning>();
  Register<SummoningPile>();
  // A name that is the beginning of another comes first, so Sword stands before the two Swordsman_
  // classes.
  Register<Sword>();
  Register<Swordsman_Attack>();
  Register<Swordsman_Skill>();
  Register<Sylvia_Skill1>();
  Register<Sylvia_Skill2>();
  Register<Titan_Skill1>();
  Register<Titan_Skill2>();
  // For each kind of tower the Element classes precede the plain ones, since 'E' sorts below '_'.
  // TowerArcherElement_Attack thus comes before TowerArcher_Attack, and the same pattern repeats
  // for the kinds below.
  Register<TowerArcherElement_Attack>();
  Register<TowerArcher_Attack>();
  Register<TowerArcher_Data>();
  Register<TowerFrostElement_Attack>();
  Register<TowerFrostElement_Dummy>();
  Register<TowerFrostElement_Heal>();
  Register<TowerFrost_Attack>();
  Register<TowerFrost_Data>();
  Register<TowerGuardElement_Attack>();
  Register<TowerGuard_Attack>();
  Register<TowerGuard_Data>();
  Register<TowerLanceElement_Attack>();
  Register<TowerLance_Attack>();
  Register<TowerLance_Data>();
  // TowerPreview and TowerRange sort by their own letters, so they fall between the Lance and
  // Storm towers without belonging to either.
  Register<TowerPreview>();
  Register<TowerRange>();
  Register<TowerStormElement_Attack>();
  Register<TowerStorm_Attack>();
  Register<TowerStorm_Data>();
  Register<TowerStorm_LightningAround>();
  Register<TowerStorm_LightningEmpowered>();
  Register<TowerTurretElement_Attack>();
  Register<TowerTurretElement_Meteorite>();
  Register<TowerTurret_Attack>();
  Register<TowerTurret_Data>();
  Register<TowerWizardElement_Attack>();
  Register<TowerWizardElement_Dummy>();
  Register<TowerWizardElement_Heal>();
  Register<TowerWizard_Attack>();
  Register<TowerWizard_Data>();
  Register<TowerWolfElement_Attack>();
  Register<TowerWolf_Attack>();
  Register<TowerWolf_Data>();
  // The Tower_ names without a kind come last among the towers, after TowerWolf_Data, again
  // because the underscore sorts above the capitals.
  Register<Tower_Affect>();
  Register<Tower_Controller>();
  Register<Tower_Jump>();
  Register<Tower_Powerup>();
  Register<TurretRobot>();
  Register<TurretRobot_Attack>();
  Register<TurretRobot_Data>();
  Register<Wolf_Attack>();
  // The branch classes carry their branch number inside the name, so Branch1 and Branch2 both come
  // before Wolf_Data, as 'B' sorts below 'D'.
  Register<Wolf_Branch1_Freeze>();
  Register<Wolf_Branch1_TakeDamage>();
  Register<Wolf_Branch2_Data>();
  Register<Wolf_Data>();
}

}  // namespace tg
