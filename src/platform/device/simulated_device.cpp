/*
 * Gives a run time that moves with its frame clock plus whatever was slept, and records links
 * instead of opening them.
 */
#include "platform/device/simulated_device.h"

#include "platform/scene/clock.h"

namespace tg {

std::filesystem::path SimulatedDevice::UserFolder() {
  // The path is stored, so later calls return the same temporary folder.
  if (userFolder.empty()) userFolder = temporaryFolder.emplace().Path();
  std::filesystem::create_directories(userFolder);
  return userFolder;
}

Device::Duration SimulatedDevice::Uptime() const {
  return slept + std::chrono::round<Duration>(std::chrono::duration<double>(Clock::RealNow()));
}

bool SimulatedDevice::ShowInBrowser(const std::string& url) {
  openedLinks.push_back(url);
  return true;
}

}  // namespace tg
