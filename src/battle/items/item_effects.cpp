/*
 * Carries out items once they are placed: a heal, a meteor, a spreading burn and a tunnel. Each
 * item starts in `Action`. The heal does all its work there, while the meteor and the mushroom
 * first play out part of a clip that calls them back to strike. The tunnel switches on a collider
 * for a time, and its mouth sends walkers back along their path.
 */
#include "battle/items/item_effects.h"

#include "battle/camera/camera_vibrate.h"
#include "battle/combat/find_target.h"
#include "battle/combat/object_data.h"
#include "battle/combat/tracks.h"
#include "battle/effects/particle_tools.h"
#include "battle/map/map.h"
#include "battle/movement/path_movement.h"
#include "combatants/projectiles/hazards.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/tile_grid.h"

namespace tg {
namespace {

constexpr float kHealRange = 2;
constexpr float kMeteorShakeSeconds = 0.5f;
constexpr float kSecondsPerPatch = 0.05f;
constexpr float kTunnelOpenSeconds = 10, kTunnelClosingSeconds = 2;

}  // namespace

void ItemHealth::Describe(Fields& fields) {
  fields.Required("layerTarget", layerTarget);
  fields.Required("percentHeal", percentHeal);
}

void ItemHealth::Action() {
  // The scale follows the range, so a change of the constant alters both the look and the reach.
  Owner().SetScale(kHealRange);
  for (const Object* target : FindTarget::GetTargets(Position(), kHealRange, layerTarget)) {
    Object_Data& data = *target->Require<Object_Data>();
    // The share is of full health, not of what is missing: at 0.25, a target with 40 of 200 is set
    // to 40 + 50 = 90.
    data.SetHpCurrent(data.HpCurrent() + data.HpMax() * percentHeal);
  }
}

void ItemMeteor::Describe(Fields& fields) {
  fields.Required("layerTarget", layerTarget);
  fields.Required("damage", damage);
  fields.Required("range", range);
  fields.Action("Attack", this, &ItemMeteor::Attack);
}

// Only sizes the meteor and plays its sound. The damage waits for `Attack`.
void ItemMeteor::Action() {
  Owner().SetScale(range);
  AudioManager::PlaySoundStatic("meteor_shoosh");
}

void ItemMeteor::Attack() {
  // Targets are looked up at the impact, so whoever has left the range since `Action` is spared
  // and whoever has entered it is hit.
  for (Object* target : FindTarget::GetTargets(Position(), range, layerTarget)) {
    Hit(target, *Damager::Make(damage, this));
  }
  CameraVibrate::Vibrate(kMeteorShakeSeconds);
  AudioManager::PlaySoundStatic("explosive_type1");
}

void ItemMushroom::Describe(Fields& fields) {
  fields.Required("burnSource", burnSource);
  fields.Required("layerTarget", layerTarget);
  fields.Optional("stateAction", stateAction);
  fields.Optional("timeBurn", timeBurn);
  fields.Optional("rangeBurn", rangeBurn);
  fields.Optional("damageBurn", damageBurn);
  fields.Optional("rangeSpread", rangeSpread);
}

void ItemMushroom::OnCreate() {
  // Tied to an event in the clip, so the burn starts at that moment and not when `Action` begins
  // the clip.
  OnClipEvent(*this, stateAction, [this] { StartRoutine(IEBurn()); });
}

void ItemMushroom::Action() {
  Owner().RequireInChildren<Skeleton>()->Play(kIdleTrack, stateAction);
}

void ItemMushroom::Spread(glm::ivec2 cell, std::vector<Vec2>& points) const {
  const TileGrid& tiles = *Map::Instance()->tilemap;
  const Vec2 centre = tiles.CellCenter(cell);
  // Measured in a straight line from the item, not along the road. A road that leaves the range
  // isn't followed further, even if it comes back in.
  if (glm::distance(centre, Vec2(Position())) > rangeSpread) return;
  // Without this test, two neighbouring cells would call each other without end. Comparing exactly
  // works because a cell gives the same centre each time.
  if (std::ranges::find(points, centre) != points.end()) return;
  points.push_back(centre);
  for (const glm::ivec2 step : {glm::ivec2(0, 1), {0, -1}, {-1, 0}, {1, 0}}) {
    if (!tiles.TileAt(cell + step).empty()) Spread(cell + step, points);
  }
}

Routine ItemMushroom::IEBurn() {
  const Vec2 origin = Position();
  std::vector<Vec2> points;
  Spread(Map::Instance()->tilemap->CellAt(origin), points);
  // `Spread` follows one branch to its end before the next, so its order isn't by distance.
  // Sorting makes the fire creep outward from the item.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, origin); });
  for (const Vec2 point : points) {
    PoolingManager::Take<Burn>(*burnSource, Extensions::ToPos2D(point))
        .Fire(Damager::Make(damageBurn, this), timeBurn, rangeBurn, layerTarget);
    // Ten patches take 10 * 0.05 = 0.5 seconds to light, and each is given its own full
    // `timeBurn`.
    co_await Seconds(kSecondsPerPatch);
  }
  Owner().SetActive(false);
}

void ItemSpaceTunnel::Describe(Fields& fields) {
  fields.Required("particleTimer", particleTimer);
  fields.Required("col", col);
}

// The collider is on for 10 seconds, and the object stays for 2 more with it off, so the tunnel
// can close without catching anyone. The collider's object is off after each use and has to be
// switched on again at the start.
Routine ItemSpaceTunnel::IEAction() {
  col->Owner().SetActive(true);
  particleTimer->SetTimeParticle(kTunnelOpenSeconds);
  co_await Seconds(kTunnelOpenSeconds);
  col->Owner().SetActive(false);
  co_await Seconds(kTunnelClosingSeconds);
  Owner().SetActive(false);
}

void SpaceTunnelMouth::Describe(Fields& fields) {
  Trigger::Describe(fields);
  fields.Required("effectSource", effectSource);
}

void SpaceTunnelMouth::OnTriggerEnter(Collider& visitor) {
  PathMovement* movement = visitor.Get<PathMovement>();
  // Visitors that don't follow a path are ignored, without an effect.
  if (!movement) return;
  PoolingManager::GetObjectPooled(*effectSource, visitor.Position());
  // Only the distance along the path is reset here, so the visitor starts its own path again.
  movement->distanceCurrent = 0;
}

}  // namespace tg
