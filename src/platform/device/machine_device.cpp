/*
 * Answers the questions of `Device` through SDL and Linux system calls. Memory that SDL hands over
 * goes straight into an owner that frees it on every path. The folder found by the constructor
 * also holds the id file, so the id carries over from one start to the next. A missing language or
 * clipboard text gives a fallback value rather than an error.
 */
#include "platform/device/machine_device.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "platform/base/error.h"
#include "platform/device/user_files.h"

namespace tg {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr const char* kFallbackCulture = "en";

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

bool LeadsOutside(const ifaddrs& interface) {
  // An interface without an address has a null `ifa_addr`, so that is tested before the family is
  // read. Loopback can run on a machine with no network at all and proves nothing.
  if (!interface.ifa_addr || interface.ifa_flags & IFF_LOOPBACK) return false;
  const int family = interface.ifa_addr->sa_family;
  return interface.ifa_flags & IFF_RUNNING && (family == AF_INET || family == AF_INET6);
}

}  // namespace

MachineDevice::MachineDevice(const std::string& company, const std::string& product) {
  const SdlOwned<char> folder(SDL_GetPrefPath(company.c_str(), product.c_str()), SDL_free);
  if (!folder) Fail("there is no folder to save progress in: {}", SDL_GetError());
  userFolder = folder.get();
}

bool MachineDevice::IsReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOutside(*interface)) return true;
  }
  return false;
}

Device::Instant MachineDevice::UtcNow() const {
  return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

std::chrono::seconds MachineDevice::UtcOffset(Instant at) const {
  const std::time_t time = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  // POSIX doesn't require localtime_r to load the time zone, as localtime does, so it is loaded
  // first.
  tzset();
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

Device::Duration MachineDevice::Uptime() const {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);  // Unlike steady_clock, it counts on through a suspend.
  return std::chrono::seconds(time.tv_sec) +
         std::chrono::floor<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

std::string MachineDevice::CultureName() const {
  const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return kFallbackCulture;
  const std::string language = preferred->language;
  // These two name the plain default locale, not a language.
  if (language == "C" || language == "POSIX") return kFallbackCulture;
  return preferred->country ? language + '-' + preferred->country : language;
}

std::string MachineDevice::Name() const {
  // The array starts zeroed and is one longer than what gethostname may fill, so a cut-off name
  // still ends in a terminator.
  std::array<char, HOST_NAME_MAX + 1> name{};
  gethostname(name.data(), HOST_NAME_MAX);
  return name.data();
}

std::string MachineDevice::UniqueId() {
  // Once read, the id is answered from memory. A missing or empty file leaves it empty, and a new
  // one is made below.
  if (uniqueId.empty()) std::ifstream(userFolder / kIdFile) >> uniqueId;
  if (!uniqueId.empty()) return uniqueId;
  std::random_device random;
  // Four numbers of eight padded hex digits make 32 characters without a space, so `>>` reads the
  // id back whole.
  uniqueId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  WriteWholeFile(userFolder / kIdFile, uniqueId);
  return uniqueId;
}

std::string MachineDevice::Clipboard() const {
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void MachineDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// SDL hands the address to the desktop's opener as one argument; no command line is built from it.
bool MachineDevice::ShowInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace tg
