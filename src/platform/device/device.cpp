/*
 * Picks the device that a run talks to: the real machine once `UseThisMachine` has put one in the
 * run's state, otherwise the simulated one.
 */
#include "platform/device/device.h"

#include <optional>

#include "platform/base/per_run.h"
#include "platform/device/machine_device.h"
#include "platform/device/simulated_device.h"
#include "platform/http/url.h"

namespace tg {

Device& Device::Current() {
  if (auto& machine = PerRun<std::optional<MachineDevice>>()) return *machine;
  return PerRun<SimulatedDevice>();
}

void Device::UseThisMachine(std::string_view company, std::string_view product) {
  PerRun<std::optional<MachineDevice>>().emplace(std::string(company), std::string(product));
}

std::string Device::SystemLanguage() const {
  const std::string culture = CultureName();
  // Without a hyphen `find` gives npos and the whole name is kept, so "de-AT" and "de" both yield
  // "de".
  return culture.substr(0, culture.find('-'));
}

bool Device::OpenLink(const std::string& url) { return IsWebUrl(url) && ShowInBrowser(url); }

}  // namespace tg
