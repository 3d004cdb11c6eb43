#include "foundation/ui/board_uis.h"
#include "foundation/ui/popup_uis.h"
#include "platform/base/log.h"
#include "platform/input/pointer_event.h"
#include "platform/render/screen.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "playtest/commands.h"

namespace tg {
namespace {

/// So that no scene keeps the monkey to itself, it starts afresh in the next one this often.
constexpr int kFramesInScene = 4000;
constexpr const char* kScenes[]{"GameStart", "GamePlay", "GameMenu"};

/// A player without a plan. Its dice are its own, so that they don't disturb the game's.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : driver(driver), dice(seed) {}

  void Act() {
    const int roll = dice.Int(0, 100);
    if (roll < 65) {
      driver.Tap(Spot());
    } else if (roll < 85) {
      const Vec2 from = Spot();
      driver.Drag(from, Spot());
    } else if (roll < 89) {
      const Vec2 centre = Spot();
      driver.Pinch(centre, dice.Float(0.3f, 2.3f));
    } else if (roll < 92) {
      driver.Press(Key::back);
    } else {
      driver.Wait(dice.Float(0, 3));
    }
  }

 private:
  /// Mostly something that answers to a finger, since few points of the screen do.
  Vec2 Spot() {
    std::vector<Vec2> targets;
    Scene::Root().ForEachInActiveChildren<Component>([&](Component& component) {
      if (dynamic_cast<IPointerClick*>(&component) || dynamic_cast<IPointerDown*>(&component)) {
        if (Driver::CanTap(component.Owner()))
          targets.push_back(Driver::PointOf(component.Owner()));
      }
    });
    if (targets.empty() || dice.Int(0, 4) == 0)
      return Screen::Size() * Vec2{dice.Float(), dice.Float()};
    return targets[dice.Int(0, std::ssize(targets))];
  }

  Driver& driver;
  RandomStream dice;
};

/// The names of the boards and popups that are open, with the popups' and boards' holders.
std::vector<std::string> OpenBoards() {
  std::vector<std::string> open;
  for (const Object* holder : {Board_UIs::Instance() ? &Board_UIs::Instance()->Owner() : nullptr,
                               Popup_UIs::Instance() ? &Popup_UIs::Instance()->Owner() : nullptr}) {
    if (!holder) continue;
    for (const auto& child : holder->Children()) {
      if (child->IsActive()) open.push_back(child->Name());
    }
  }
  return open;
}

/// What a player can't leave with the back key, pressed once a second for a while: no board or
/// popup should hold on to the screen. The story takes two presses a page.
std::vector<std::string> StuckBoards(Driver& driver) {
  constexpr int kPresses = 20;
  for (int press = 0; press < kPresses && !OpenBoards().empty(); ++press) {
    driver.Press(Key::back);
    driver.Wait(1);
  }
  return OpenBoards();
}

}  // namespace

Report RunMonkey(const Options& options, int frames) {
  Driver driver(options);
  Monkey monkey(driver, options.seed);
  std::set<std::string> scenes;
  for (int turn = 0; driver.Frames() < frames;) {
    if (driver.Frames() / kFramesInScene > turn) {
      if (const auto stuck = StuckBoards(driver); !stuck.empty()) {
        Log::Error("the back key can't leave {} in {}", fmt::join(stuck, ", "), Scene::Name());
      }
      driver.Restart();
      Scene::LoadNow(kScenes[++turn % std::size(kScenes)]);
    }
    scenes.insert(Scene::Name());
    monkey.Act();
  }
  return {{"errors", driver.Errors()}, {"frames", driver.Frames()}, {"scenes", scenes}};
}

}  // namespace tg
