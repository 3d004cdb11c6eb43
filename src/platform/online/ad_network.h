#pragma once

#include <string>

#include "platform/base/signal.h"

namespace tg {

/// What one paid showing of an advertisement earned, in US dollars, and for whom.
struct AdInfo {
  std::string networkName, adUnitID, adFormat, placement;
  double revenue = 0;
};

/// What a network says about the advertisements of one format.
struct AdEvents {
  Signal<> loaded, loadFailed, displayFailed, receivedReward, hidden;
  Signal<const AdInfo&> revenuePaid;
};

/// Whoever supplies and plays advertisements. It raises its signals on the game's thread.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;

  Signal<> initialized;
  AdEvents rewarded, interstitial, appOpen;
};

}  // namespace tg
