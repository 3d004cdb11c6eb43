#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tg {

/// What the game may know and ask of the device that it runs on. A run has a `SimulatedDevice`
/// until it calls `UseThisMachine`, so tests and playtest never depend on the machine.
class Device {
 public:
  using Duration = std::chrono::microseconds;
  using Instant = std::chrono::sys_time<Duration>;

  static Device& Current();
  /// The two names choose the user folder.
  static void UseThisMachine(std::string_view company, std::string_view product);

  virtual ~Device() = default;

  /// Where the save and the game's other files are kept. It exists.
  virtual std::filesystem::path UserFolder() = 0;
  /// Whether there is any network connection.
  virtual bool IsReachable() const = 0;

  /// The wall clock, which the user can change.
  virtual Instant UtcNow() const = 0;
  /// How far local time is ahead of universal time at that instant.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
  /// Real time since some fixed moment, sleep included. Setting the wall clock doesn't move it.
  virtual Duration Uptime() const = 0;

  /// Such as "de-AT", or just "de".
  virtual std::string CultureName() const = 0;
  /// The language of the culture, such as "de".
  std::string SystemLanguage() const;
  virtual std::string Name() const = 0;
  /// The same at every start. It says nothing about the hardware or the user.
  virtual std::string UniqueId() = 0;

  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Shows an http or https address in the user's browser. Anything else is refused.
  bool OpenLink(const std::string& url);

 private:
  virtual bool ShowInBrowser(const std::string& url) = 0;
};

}  // namespace tg
