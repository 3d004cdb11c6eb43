/*
 * Varies the look of trees: a random skin at the start, a sway after each random rest, and a shake
 * with falling leaves when hit. The skin and the rests are drawn from `CosmeticRandom`.
 */
#include "battle/map/trees.h"

#include "battle/combat/tracks.h"
#include "platform/render/particle_system.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

constexpr float kShortestRest = 5, kLongestRest = 10;
constexpr int kHitTrack = 1;

}  // namespace

void TreeSkinRandom::Describe(Fields& fields) {
  fields.Required("skins", skins);
  fields.Check(!skins.empty(), "a tree needs a skin to choose");
}

void TreeSkinRandom::OnStart() {
  // The upper bound is exclusive, and `Describe` has made sure that there is a skin to pick.
  Require<Skeleton>()->SetSkin(skins[CosmeticRandom().Int(0, std::ssize(skins))]);
}

Routine TreeIdleRandom::IESway() {
  while (true) {
    co_await Seconds(CosmeticRandom().Float(kShortestRest, kLongestRest));
    // Waiting out the clip makes the next rest count from the end of the sway.
    co_await Seconds(Require<Skeleton>()->PlayOnce(kIdleTrack, stateIdle));
  }
}

void Tree_TakeDamage::Describe(Fields& fields) {
  fields.Required("stateHit", stateHit);
  fields.Required("dropParticle", dropParticle);
}

void Tree_TakeDamage::OnCreate() {
  Object_TakeDamage::OnCreate();
  anim = Owner().RequireInChildren<Skeleton>();
}

void Tree_TakeDamage::DamageHandle(Damager& damager) {
  Object_TakeDamage::DamageHandle(damager);
  anim->PlayOnce(kHitTrack, stateHit);
  dropParticle->Play();
}

}  // namespace tg
