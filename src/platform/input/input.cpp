/*
 * Swaps in the batch queued since the last frame, then replays its touch changes one by one to
 * keep the list of fingers that are down and the state of the first.
 */
#include "platform/input/input.h"

#include <utility>

namespace tg {

void Input::BeginFrame() {
  Input& input = Get();
  input.now = std::exchange(input.next, {});
  if (input.typist) std::ranges::replace(input.now.keys, Key::back, Key::enter);
  input.down = input.up = false;
  for (const Touch& change : input.now.changes) input.Apply(change);
}

void Input::Apply(const Touch& change) {
  auto touch = std::ranges::find(touches, change.id, &Touch::id);
  if (change.phase == Touch::Phase::down && touch == touches.end()) {
    // Tested before the insert, so only a finger that lands while no other is down counts.
    down |= touches.empty();
    touch = touches.insert(touch, change);
  }
  if (touch != touches.end()) touch->position = change.position;
  if (change.phase == Touch::Phase::up && touch != touches.end()) {
    touches.erase(touch);
    up |= touches.empty();
  }
  position = touches.empty() ? change.position : touches.front().position;
}

}  // namespace tg
