/*
 * Runs one endless routine per object, which alternates an action with the wait for its cycle.
 * While CanAttack is false or Attack finds nothing to do, it tries again every 0.2 seconds.
 */
#include "battle/combat/base_attack.h"

#include "battle/controller/game_play_controller.h"

namespace tg {
namespace {

constexpr float kRetrySeconds = 0.2f;

}  // namespace

void Base_Attack::OnObjectInited() {
  // Without this, an object inited again would run two loops side by side.
  loop.Stop();
  loop = StartRoutine(IEAction());
}

bool Base_Attack::CanAttack() const { return !GamePlay_Controller::HasEnded(); }

Routine Base_Attack::IEAction() {
  co_await EndOfFrame();
  co_await Seconds(TimeDelay());
  while (true) {
    if (!CanAttack() || !Attack()) {
      co_await Seconds(kRetrySeconds);
      continue;
    }
    co_await EndOfFrame();
    co_await Until([this] { return CanAttack(); });
    const double due = Clock::Now() + TimeAttack();
    co_await NextFrame();
    co_await Until([this, due] { return Clock::Now() > due || ignoreWaitAttack; });
    ignoreWaitAttack = false;
  }
}

}  // namespace tg
