/*
 * Compares, for each live trigger, the colliders that overlap it now with the visitors it
 * remembers, and sends exits before entries. Notices may switch triggers and colliders on or off,
 * so liveness is asked again before each entry.
 */
#include "platform/physics/trigger.h"

#include "platform/physics/physics.h"

namespace tg {
namespace {

struct LiveTriggers : std::vector<Trigger*> {};

}  // namespace

void Trigger::NotifyAll() {
  // A copy, since a notice may switch triggers on or off.
  const std::vector<Trigger*> triggers = PerRun<LiveTriggers>();
  for (Trigger* trigger : triggers) {
    if (trigger->IsLive()) trigger->Notify();
  }
}

void Trigger::OnEnable() { PerRun<LiveTriggers>().push_back(this); }

void Trigger::OnDisable() {
  std::erase(PerRun<LiveTriggers>(), this);
  // Emptied before the notices, so a notice that leads back here sends no second exit.
  for (const Visitor& visitor : std::exchange(visitors, {})) {
    if (visitor.collider) OnTriggerExit(*visitor.collider);
  }
}

void Trigger::Notify() {
  std::vector<Collider*> arrivals = Physics::OverlapCollider(*Require<Collider>(), layerTarget);
  std::vector<Collider*> departures;
  std::erase_if(visitors, [&](const Visitor& visitor) {
    // A visitor that stays is struck from arrivals, which leaves the newcomers there.
    if (visitor.life && std::erase(arrivals, visitor.collider.Get()) > 0) return false;
    if (visitor.collider) departures.push_back(visitor.collider);
    return true;
  });

  for (Collider* collider : departures) OnTriggerExit(*collider);
  for (Collider* collider : arrivals) {
    if (!IsLive() || !collider->IsLive()) continue;
    // Recorded before the notice, so that a trigger switched off during it still sends the exit.
    visitors.push_back({collider, &collider->Owner()});
    OnTriggerEnter(*collider);
  }
}

}  // namespace tg
