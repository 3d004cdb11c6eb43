/*
 * Declares the `Device` that answers from the operating system and keeps only its folder and its
 * id between calls.
 */
#pragma once

#include <string>

#include "platform/device/device.h"

namespace tg {

/// The real machine that a player runs the game on.
class MachineDevice : public Device {
 public:
  // SDL creates the folder here if it doesn't exist yet, so `UserFolder` can simply return the
  // stored path.
  MachineDevice(const std::string& company, const std::string& product);

  std::filesystem::path UserFolder() override { return userFolder; }
  bool IsReachable() const override;
  Instant UtcNow() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
  Duration Uptime() const override;
  std::string CultureName() const override;
  std::string Name() const override;
  std::string UniqueId() override;
  /// A desktop program needs no permissions.
  bool HasPermission(const std::string&) const override { return true; }
  void RequestPermission(const std::string&) override {}
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  bool ShowInBrowser(const std::string& url) override;

  std::filesystem::path userFolder;
  // Empty until `UniqueId` is first called, which fills it; that is why the method isn't const.
  std::string uniqueId;
};

}  // namespace tg
