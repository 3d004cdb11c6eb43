/*
 * Gives Selene her bow and melee attacks, three intrinsic skills and an aimed skill. Attacks go
 * from the choice of clip to that clip's event, where arrows are taken from the pool or the blow
 * is struck. The support check runs on its own loop and leaves its result in the active state of
 * powerupObj, which Selene_Data reads for each damage query. The chant has a loop too, but heals
 * on its clip's event.
 */
#include "combatants/heroes/selene.h"

#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "battle/placement/tower_placement.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "combatants/towers/tower_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kMeleeDistance = 0.5f;
constexpr int kBunchArrows = 5;
constexpr float kBunchScatter = 0.3f, kBunchSplash = 0.5f;
constexpr float kSupportCheckSeconds = 0.5f;

// A placement may be absent or still without a tower, so both pointers are tested before the
// tower's kind is read.
bool HoldsArcherTower(const Object* object) {
  const TowerPlacement* placement = object->Get<TowerPlacement>();
  return placement && placement->data && placement->data->database->towerID == TowerID::archer;
}

}  // namespace

void Selene_Attack::Describe(Fields& fields) {
  Hero_RangeAttack::Describe(fields);
  fields.Required("arrowSource", arrowSource);
  fields.Required("arrowAreaSource", arrowAreaSource);
  fields.Required("stateMeleeAttack", stateMeleeAttack);
}

std::string Selene_Attack::GetStateAttack() {
  // The distance is read through target, so a target must be set here. At exactly 0.5 she still
  // shoots.
  const bool close = PlaneDistance(target->Position(), Position()) < kMeleeDistance;
  return close ? stateMeleeAttack : Hero_RangeAttack::GetStateAttack();
}

void Selene_Attack::AnimationState_Event(std::string_view animation, std::string_view event) {
  Hero_RangeAttack::AnimationState_Event(animation, event);
  // Other clips are left to the base class; only the melee clip strikes directly, without a
  // projectile.
  if (animation != stateMeleeAttack) return;
  Hit(target, *MakeDamager());
  AudioManager::PlaySoundStatic("swing");
}

void Selene_Attack::OnEventAttack() {
  // The bunch comes on top of the ordinary arrow, so a lucky draw sends six projectiles instead of
  // one.
  if (hero->DrawIntrinsic(1, hero->StatsAs<HeroSeleneData>().percentIntrinsic1)) FireBunchOfArrow();
  PoolingManager::Take<Arrow>(*arrowSource, posAttack->Position()).Fire(*target, MakeDamager());
}

void Selene_Attack::FireBunchOfArrow() {
  for (int i = 0; i < kBunchArrows; ++i) {
    // Each arrow gets its own scattered point and its own damager, so critical hits are drawn
    // arrow by arrow.
    const Vec3 point = Extensions::ToPos2D(target->Position() + Random().InBall(kBunchScatter));
    PoolingManager::Take<ArrowArea>(*arrowAreaSource, posAttack->Position())
        .Fire(point, MakeDamager(), kBunchSplash, LayerTarget());
  }
}

// The bonus is worked out at each query and not stored, so it ends as soon as powerupObj is
// switched off.
float Selene_Data::Damage() const {
  const bool supported = Require<Selene_Powerup>()->IsPowerup();
  return Hero_Data::Damage() *
         Extensions::PlusPercent(supported ? StatsAs<HeroSeleneData>().percentIntrinsic2 : 0);
}

void Selene_Powerup::Describe(Fields& fields) {
  fields.Required("powerupObj", powerupObj);
  fields.Required("layerTarget", layerTarget);
}

void Selene_Powerup::OnObjectInited() {
  // A reused object may come back with the sign still on, and IsPowerup would then report support
  // before the first check.
  powerupObj->SetActive(false);
  if (Require<Hero_Data>()->HasIntrinsic(2)) Restart(IEAction());
}

Routine Selene_Powerup::IEAction() {
  while (true) {
    // The search is repeated because towers and Selene herself can change place. A change may take
    // up to half a second to show in her damage.
    const auto near =
        FindTarget::GetTargets(Position(), Require<Hero_Data>()->Range(), layerTarget);
    powerupObj->SetActive(std::ranges::any_of(near, HoldsArcherTower));
    co_await Seconds(kSupportCheckSeconds);
  }
}

void Selene_Mantra::OnCreate() {
  data = Require<Hero_Data>();
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipEvent(*this, stateAction, [this] { Attack(); });
}

void Selene_Mantra::OnObjectInited() {
  if (data->HasIntrinsic(3)) Restart(IEAttack());
}

Routine Selene_Mantra::IEAttack() {
  while (true) {
    // The clip plays before the wait, so the first chant starts at once and not after a full
    // interval.
    anim->PlayOnce(kActionTrack, stateAction);
    co_await Seconds(data->StatsAs<HeroSeleneData>().timeIntrinsic3);
  }
}

void Selene_Mantra::Attack() {
  const float share = data->StatsAs<HeroSeleneData>().percentIntrinsic3 / 100;
  // Friends are whatever shares her own layer, so no separate mask has to be configured.
  const LayerMask friends = LayerMask::Of(Owner().GetLayer());
  for (const Object* ally : FindTarget::GetTargets(Position(), data->Range(), friends)) {
    // The share is of each ally's own maximum: at 4 percent, one with 250 health gets 10.
    Affect(*ally, &IHeal::Heal, "GreenHeal", ally->Require<Object_Data>()->HpMax() * share);
  }
}

void Selene_Skill::Describe(Fields& fields) {
  Hero_Skill::Describe(fields);
  fields.Required("magicBeanSource", magicBeanSource);
}

void Selene_Skill::OnEventSkill() {
  // The skill's range becomes the bean's reach, and timeSkill is how long it stays.
  PoolingManager::Take<MagicBean>(*magicBeanSource, skillPoint)
      .Fire(skillPoint, MakeDamager(), Range(), data->StatsAs<HeroSeleneData>().timeSkill,
            LayerTarget());
}

}  // namespace tg
