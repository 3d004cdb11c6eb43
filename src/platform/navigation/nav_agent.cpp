/*
 * Walks a list of corners, letting one frame's stride pass several of them, and reports once when
 * the list is used up.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_map.h"

namespace tg {
namespace {

constexpr float kCloseBeside = 0.5f;

}  // namespace

void NavAgent::SetDestination(Vec2 point, std::function<void(bool)> callback) {
  const NavMap* map = NavMap::Current();
  corners = map ? map->FindPath(Position(), point) : std::vector{point};
  // With no way found, the agent's own place is the only corner, so the callback still hears on a
  // later frame.
  if (corners.empty()) corners.emplace_back(Position());
  std::ranges::reverse(corners);
  goal = point;
  onArrival = std::move(callback);
}

void NavAgent::Stop() {
  corners.clear();
  onArrival = nullptr;
}

void NavAgent::OnFrame() {
  if (!HasPath()) return;
  Vec2 place = Position();
  // A speed of 3 over a step of 0.5 gives a stride of 1.5: a corner 1 away is passed, and 0.5 is
  // left for the next.
  for (float stride = maxSpeed() * Clock::Step(); stride > 0 && HasPath();) {
    const float gap = glm::distance(place, corners.back());
    place = MoveTowards(place, corners.back(), stride);
    if (gap <= stride) corners.pop_back();
    stride -= gap;
  }
  if (place != Vec2(Position())) {
    onNext(place);
    Owner().SetPosition(place);
  }
  if (HasPath()) return;
  // Emptied before the call, so that the callback may set a new destination.
  if (const auto arrived = std::exchange(onArrival, nullptr)) {
    arrived(glm::distance(place, goal) <= kCloseBeside);
  }
}

}  // namespace tg
