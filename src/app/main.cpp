/*
 * Starts the program and turns a failure into an exit code. main notes the launch time and hands
 * it to Play, which opens the window, device, preferences and audio, brings the game up through
 * StartUp and then runs the window. Errors travel as exceptions through Play, so nothing in it
 * checks for failure by hand.
 */
#include <chrono>
#include <cstdio>
#include <exception>

#include "app/start_up.h"
#include "foundation/data/app_identity.h"
#include "platform/assets/sprite.h"
#include "platform/audio/audio.h"
#include "platform/base/per_run.h"
#include "platform/device/device.h"
#include "platform/engine/frame.h"
#include "platform/engine/window.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

void Play(std::chrono::steady_clock::time_point launched) {
  // Declared first so that it is destroyed last: C++ destroys locals in reverse order, so the
  // window is gone before the run's scope ends.
  const RunScope run;
  // The title's pictures are decoded first, while the rest starts up, and the atlases after them.
  for (const Sheet* sheet : PicturesIn("title/")) Warm(*sheet);
  Window window(std::string(kProductName), Window::Kind::real);
  Device::UseThisMachine(kCompanyName, kProductName);
  // Needs the user folder, so UseThisMachine has to come before it.
  PerRun<Preferences>().Open(Device::Current().UserFolder());
  Audio::OpenDevice();
  // The wall clock differs from launch to launch, so the random sequence does too.
  SeedRandom(std::chrono::system_clock::now().time_since_epoch().count());
  StartUp();
  window.SetIcon(GetSprite("title/window_icon"));
  window.Run(launched);
}

}  // namespace
}  // namespace tg

// The clock is read before anything else, so that start-up work counts as time since launch. It is
// a steady clock, which a change of the system time does not move.
int main() {
  const auto launched = std::chrono::steady_clock::now();
  try {
    // Exceptions unwind Play first, so its locals are already destroyed when the message is
    // printed and 1 is returned. After a normal end, main returns 0 implicitly.
    tg::Play(launched);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Tallowgate: %s\n", error.what());
    return 1;
  }
}
