/*
 * Sets the frame pacing and asks for the notification permission, as one of the last hooks that
 * StartUp runs.
 */
#include "app/game_init.h"

#include "platform/base/per_run.h"
#include "platform/device/device.h"
#include "platform/engine/window.h"

namespace tg {
namespace {

// At 50 frames a second each frame has 1000 / 50 = 20 ms.
constexpr int kFramesPerSecond = 50;
constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

}  // namespace

void GameInit::Init() {
  // The whole FrameRate value is replaced, not just one field, so any setting made earlier in this
  // run is lost.
  PerRun<FrameRate>() = {.target = kFramesPerSecond, .verticalSync = false};
  // The question is put only while the permission is not held, so once it is granted later starts
  // skip it.
  if (!Device::Current().HasPermission(kNotifications))
    Device::Current().RequestPermission(kNotifications);
}

}  // namespace tg
