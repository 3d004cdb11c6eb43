#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/temp_folder.h"
#include "platform/device/device.h"

namespace tg {

/// The device of tests and playtest, which set it up through `PerRun<SimulatedDevice>()`. It is the
/// same on every machine, and its clocks follow the frames of the run.
class SimulatedDevice : public Device {
 public:
  /// Every run begins at this time, a Monday morning.
  static constexpr Instant kStart =
      std::chrono::sys_days(std::chrono::year(2030) / 3 / 4) + std::chrono::hours(9);

  /// Left empty, the user folder is a temporary one that ends with the run.
  std::filesystem::path userFolder;
  bool reachable = true;
  std::chrono::seconds utcOffset{0};
  std::string cultureName = "en-GB";
  std::string name = "Warden";
  std::string uniqueId = "5f1c9a7e03b84d26a1e7c4920b6d83f5";
  std::set<std::string> permissions;
  std::string clipboard;
  std::vector<std::string> openedLinks;

  /// Lets hours or days go by between two frames, as when the device sleeps.
  void PassTime(Duration time) { slept += time; }
  /// Changes the wall clock alone, as a user can.
  void SetUtcNow(Instant now) { wallClockAtStart = now - Uptime(); }

  std::filesystem::path UserFolder() override;
  bool IsReachable() const override { return reachable; }
  Instant UtcNow() const override { return wallClockAtStart + Uptime(); }
  std::chrono::seconds UtcOffset(Instant) const override { return utcOffset; }
  Duration Uptime() const override;
  std::string CultureName() const override { return cultureName; }
  std::string Name() const override { return name; }
  std::string UniqueId() override { return uniqueId; }
  bool HasPermission(const std::string& wanted) const override {
    return permissions.contains(wanted);
  }
  void RequestPermission(const std::string& wanted) override { permissions.insert(wanted); }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

 private:
  bool ShowInBrowser(const std::string& url) override;

  Instant wallClockAtStart = kStart;
  Duration slept{0};
  std::optional<TempFolder> temporaryFolder;
};

}  // namespace tg
