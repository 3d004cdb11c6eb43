/*
 * Sets the look of a button's picture, and runs its bar down frame by frame.
 */
#include "screens/hud/reload_look.h"

#include "foundation/ui/custom_image.h"

namespace tg {
namespace {

constexpr float kSpentBrightness = 0.6f;

}  // namespace

void ShowUsable(CustomImage& icon, bool usable) {
  icon.SetGrayScale(usable ? 0 : 1);
  icon.SetBrightness(usable ? 1 : kSpentBrightness);
}

Routine IEDrain(Handle<Image> bar, float seconds) {
  for (float left = seconds; left > 0; left -= Clock::Step()) {
    bar->fill = left / seconds;
    co_await NextFrame();
  }
  // The loop never draws zero itself, and a time of zero skips it.
  bar->fill = 0;
}

}  // namespace tg
