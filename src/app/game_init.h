#pragma once

namespace tg {

namespace GameInit {

/// Start-up hook: sets the frame rate, and asks leave to show notifications.
void Init();

}  // namespace GameInit
}  // namespace tg
