/*
 * Plays the game's own spot in the role of an ad network. HouseAds::Show creates a HouseSpot under
 * the GameLayout, the spot counts down by itself, and its closed signal is turned into the events
 * that listeners wait for.
 */
#include "services/ads/house_ads.h"

#include <cmath>

#include "foundation/ui/game_layout.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/tessaly_ads_id.h"

namespace tg {

void HouseSpot::Describe(Fields& fields) {
  fields.Required("seconds", seconds);
  fields.Required("countText", countText);
  fields.Required("progress", progress);
  fields.Required("whileWatching", whileWatching);
  fields.Required("whenWatched", whenWatched);
  fields.Action("Close", this, &HouseSpot::Close);
}

Routine HouseSpot::IEPlay() {
  // Real steps keep the count going while WatchAds holds the game's time scale at 0. With 5
  // seconds and 4.2 left, the text shows 5 and the fill is 0.16.
  for (float left = seconds; left > 0; left -= Clock::RealStep()) {
    countText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->fill = 1 - left / seconds;
    co_await NextFrame();
  }
  whileWatching->SetActive(false);
  whenWatched->SetActive(true);
  watched = true;
}

void HouseAds::Initialize() {
  started = true;
  initialized();
}

void HouseAds::Show(const std::string& unit) {
  AdEvents& events = EventsOf(unit);
  const Handle<GameLayout> layout = GameLayout::Instance();
  // One spot plays at a time, and a request made meanwhile is answered with displayFailed.
  if (spot || !layout) return events.displayFailed();

  spot = Template::Named("ads/spot").Instantiate(&layout->Owner()).Require<HouseSpot>();
  // The reward waits for the close, so that the player sees and hears it arrive.
  spot->closed.Add(this, [&events](bool watched) {
    if (watched) events.receivedReward();
    events.hidden();
  });
  events.revenuePaid({.networkName = "Tallowgate", .adUnitID = unit, .adFormat = "spot"});
}

// A unit that matches neither name falls to appOpen.
AdEvents& HouseAds::EventsOf(const std::string& unit) {
  if (unit == TessalyAdsID::rewardID) return rewarded;
  return unit == TessalyAdsID::interstitialID ? interstitial : appOpen;
}

}  // namespace tg
