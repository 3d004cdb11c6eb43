/*
 * Lets an item lie on the battlefield for a while and then gives it to the player. `Init` scatters
 * it to a spot nearby and starts a timer, and either a tap or that timer leads to `Pick`. The
 * quantity goes up before the flight to the button begins, so the flight is only for show.
 */
#include "battle/items/item_drop.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/item_database.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/extensions.h"
#include "screens/hud/item_element.h"
#include "screens/hud/item_table.h"

namespace tg {
namespace {

constexpr float kLyingSeconds = 3, kScatter = 0.5f;
constexpr float kMoveRate = 5, kNearEnough = 0.1f;

/// Where the item's button shows, on the battlefield.
std::function<Vec2()> ButtonOnField(Handle<ItemElement> button) {
  // Worked out anew at each call, so the flight keeps its aim if the button or a camera moves.
  return [button] {
    return PositionChanger::Change(button->Position(), CameraManager::kUi, CameraManager::kMain);
  };
}

}  // namespace

void ItemDrop::Init() {
  // An object used before still has this set, and `Pick` would do nothing.
  pick = false;
  const Vec2 landing = Vec2(Position()) + Random().InCircle(kScatter);
  Restart(IEMove([landing] { return landing; }));
  After(kLyingSeconds, [this] { Pick(); });
}

void ItemDrop::Pick() {
  // Only the first call counts, so a tap followed by the timer adds one item and not two.
  if (std::exchange(pick, true)) return;
  database->SetQuantity(database->Quantity() + 1);
  AudioManager::PlaySoundStatic("equip");
  Restart(IEFly());
}

Routine ItemDrop::IEMove(std::function<Vec2()> target) {
  // Each step covers a share of the way left, so the distance shrinks without having to reach
  // zero. Coming within 0.1 ends the move.
  while (glm::distance(Vec2(Position()), target()) > kNearEnough) {
    const float share = std::min(1.f, kMoveRate * Clock::Step());
    Owner().SetPosition(Extensions::ToPos2D(glm::mix(Vec2(Position()), target(), share)));
    co_await NextFrame();
  }
}

Routine ItemDrop::IEFly() {
  const Handle<ItemElement> button = ItemTable::Instance()->GetElement(database->itemID);
  co_await IEMove(ButtonOnField(button));
  button->Ping();
  Owner().SetActive(false);
}

}  // namespace tg
