/*
 * Announces a wave with one marker per road call, and starts a countdown that calls the wave if no
 * tap does so sooner. The call itself only raises a flag in GamePlay_SpawnEnemies, whose routine
 * then has ClearDirect put the markers away. Markers of the top and bottom and those of the sides
 * are spaced as two separate groups.
 */
#include "battle/waves/direct_manager.h"

#include "battle/waves/direct.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"

namespace tg {
namespace {

constexpr float kFirstCountdown = 20, kCountdown = 10;

Vec2 EntryOf(const Direct* marker) { return marker->call.centreLane.Points().front(); }

bool EntersAtTopOrBottom(const Direct* marker) {
  // An entry at (3, 6) counts as top, while (12, 6) and (3, 2) go with the sides.
  return std::abs(EntryOf(marker).x) < 10 && std::abs(EntryOf(marker).y) > 5;
}

/// Has each marker keep clear of the one before it along their edges.
void Chain(std::vector<Direct*> markers, Vec2 along) {
  // Once sorted along the edge, each marker has only its predecessor to avoid. Entries at the same
  // place keep the order of the calls.
  std::ranges::stable_sort(markers, {},
                           [along](Direct* marker) { return glm::dot(EntryOf(marker), along); });
  const Vec2 axis = glm::abs(along);
  for (size_t i = 1; i < markers.size(); ++i) {
    markers[i]->transAnchor = &markers[i - 1]->Owner();
    // Pushes from the predecessor's half toward the middle. For the sides, one at y 3 sends the
    // next marker down, and one at y -3 sends it up.
    markers[i]->dirAnchor = glm::dot(EntryOf(markers[i - 1]), axis) < 0 ? axis : -axis;
  }
}

}  // namespace

void DirectManager::Describe(Fields& fields) {
  fields.Required("bound", bound);
  fields.Required("directParent", directParent);
  fields.Required("directSource", directSource);
}

void DirectManager::CallDirect(const std::vector<RoadCall>& calls, bool waveStart) {
  // This resets `action`, the markers and the running routines, so it has to come before any of
  // them is set up anew.
  ClearDirect();
  action = true;
  const float countdown = waveStart ? kFirstCountdown : kCountdown;
  After(countdown, [this] { CallNextWave(); });

  std::vector<Direct*> topAndBottom, sides;
  for (const RoadCall& call : calls) {
    Direct& marker = PoolingManager::Take<Direct>(*directSource, *directParent);
    marker.Init(call, countdown);
    directObjs.emplace_back(&marker);
    (EntersAtTopOrBottom(&marker) ? topAndBottom : sides).push_back(&marker);
  }
  Chain(topAndBottom, {1, 0});
  Chain(sides, {0, -1});
}

void DirectManager::ClearDirect() {
  action = false;
  for (Direct* marker : std::exchange(directObjs, {})) marker->TurnOff();
  StopRoutines();
}

void DirectManager::CallNextWave() { GamePlay_SpawnEnemies::Instance()->CallNextWave(); }

Vec2 DirectManager::GetClosetPoint(Vec2 point) const {
  return bound->Require<Collider>()->ClosestPoint(point);
}

void DirectBoundScaler::OnLateFrame() {
  // With a resolution of 16 by 9 and an aspect of 2, the width becomes 2 * 9 / 16 = 1.125 times
  // the stored one. Starting from the stored scale keeps the factor from piling up.
  Owner().SetScale({scale.x * Screen::Aspect() * resolution.y / resolution.x, scale.y});
}

}  // namespace tg
