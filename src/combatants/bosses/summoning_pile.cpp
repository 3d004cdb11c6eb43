/*
 * Puts a pile on a road, from which it throws projectiles that turn into enemies where they land.
 * Setup places it and starts the routine, which plays the clips in order; the clips then do the
 * work, as an event of the attack clip makes a throw and the end of the last clip switches the
 * object off. Setup has to come before any throw, since Throw reads the path and distance it
 * stores.
 */
#include "combatants/bosses/summoning_pile.h"

#include "battle/combat/object_manager.h"
#include "battle/combat/tracks.h"
#include "battle/movement/enemy_motor.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kPauseBeforeThrows = 0.5f, kPauseAfterThrows = 2;
constexpr float kHatchScale = 0.5f;

}  // namespace

void SummoningPile::Describe(Fields& fields) {
  fields.Required("bulletSource", bulletSource);
  fields.Required("posAttack", posAttack);
  fields.Required("enemies", enemies);
  fields.Optional("count", count);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateDisappear", stateDisappear);
  fields.Optional("stateIdle", stateIdle);
  fields.Optional("stateAttack", stateAttack);
  fields.Check(!enemies.empty(), "there is nothing to summon");
}

void SummoningPile::OnCreate() {
  OnClipEvent(*this, stateAttack, [this] { Throw(); });
  OnClipComplete(*this, stateDisappear, [this] { Owner().SetActive(false); });
}

void SummoningPile::Setup(const Lanes& lanes, float along) {
  // Only a pointer is kept, and every projectile in flight carries it on, so the lanes must
  // outlive the last landing.
  path = &lanes;
  distance = along;
  // The pile itself stands on the first lane, so there must be at least one, though its throws may
  // go to others.
  Owner().SetPosition(
      Extensions::ToPos2D(Extensions::GetPositionAtDistance(lanes[0].Points(), along)));
  Restart(IEAction());
}

Routine SummoningPile::IEAction() {
  Skeleton& anim = *Owner().RequireInChildren<Skeleton>();
  co_await Seconds(anim.PlayThenLoop(kIdleTrack, stateAppear, stateIdle) + kPauseBeforeThrows);
  // Count is the number of attack clips, not of enemies: 4 clips with two events each would make
  // eight throws.
  for (int i = 0; i < count; ++i) co_await Seconds(anim.PlayOnce(kAttackTrack, stateAttack));
  co_await Seconds(kPauseAfterThrows);
  anim.Play(kActionTrack, stateDisappear);
}

void SummoningPile::Throw() {
  const int lane = Random().Int(0, path->size());
  // A pile at distance 12 aims between 13 and 14, on a lane drawn at random. The enemy later
  // starts from this same progress, so it sets off where its egg came down.
  const Enemy_Motor::Progress start{path, lane, distance + Random().Float(1, 2)};
  const Vec3 point = Extensions::GetPositionAtDistance((*path)[lane].Points(), start.distance);
  // The kind is drawn at the throw and copied into the callback along with the start. The callback
  // uses nothing of the pile, which may have sunk away before the egg lands.
  PoolingManager::Take<ObjectParabol>(*bulletSource, posAttack->Position())
      .Fire(point, kHatchScale, [start, kind = Extensions::RandomValue(enemies)](Vec3) {
        Object& enemy = GamePlay_SpawnEnemies::Instance()->GetEnemy(kind);
        enemy.Require<ObjectManager>()->Init();
        enemy.Require<Enemy_Motor>()->SetPath(start);
      });
}

}  // namespace tg
