/*
 * Pays gems for watched videos, with a count and a reset time in the save that decide what is on
 * offer. Setup starts a new day when it is due and then shows either the remaining videos or a
 * countdown. Claim pays, raises the count and returns to Setup.
 */
#include "screens/shop/gem_shop_video_element.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/progress_limits.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/count_down.h"
#include "foundation/util/extensions.h"
#include "platform/ui/text.h"
#include "screens/menu/effect_manager.h"
#include "services/ads/watch_ads.h"

namespace tg {
namespace {

constexpr int kPercentMoreEachVideo = 20;

// The saved time is the midnight that ends the current day, and that instant already belongs to
// the next.
bool IsNewDay(DateTime now) { return GameDatas::TimeResetVideoGemShop() <= now; }

}  // namespace

void GemShopVideoElement::Describe(Fields& fields) {
  fields.Required("amountText", amountText);
  fields.Required("titleText", titleText);
  fields.Required("buttonWatchVideo", buttonWatchVideo);
  fields.Required("timer", timer);
  fields.Required("amount", amount);
  fields.Optional("max", max);
  fields.Action("WatchVideo", this, &GemShopVideoElement::WatchVideo);
}

bool GemShopVideoElement::NoticeActivate() const {
  // The old count is cleared only in Setup, so a new day must be checked here as well for the news
  // to appear before the element is shown.
  return GameDatas::CountVideoGemShop() < max || IsNewDay(DateTime::Now());
}

int GemShopVideoElement::Bonus() const {
  // With an amount of 50 and three videos watched, this gives 50 * 160 / 100 = 80. Multiplying
  // first keeps the percentage from being lost: 7 * 120 / 100 is 8, while 120 / 100 alone would
  // round to 1.
  return amount * (100 + GameDatas::CountVideoGemShop() * kPercentMoreEachVideo) / 100;
}

void GemShopVideoElement::WatchVideo() {
  // The video may outlast this element, so the callback checks its handle before claiming.
  WatchAds::WatchRewardedVideo([self = Handle(this)] {
    if (self) self->Claim();
  });
}

void GemShopVideoElement::Setup() {
  const DateTime now = DateTime::Now();
  // Must come before Bonus and the count are read, so that a new day starts at the base amount.
  if (IsNewDay(now)) {
    GameDatas::SetCountVideoGemShop(0);
    GameDatas::SetTimeResetVideoGemShop(now.AddDays(1).Date());
  }
  amountText->SetText(std::to_string(Bonus()));

  const int left = max - GameDatas::CountVideoGemShop();
  buttonWatchVideo->SetActive(left > 0);
  if (left > 0) return titleText->SetText(fmt::format("{} {}/{}", ToLanguage("free"), left, max));
  timer->Action(
      GameDatas::TimeResetVideoGemShop() - now,
      [this](TimeSpan time) { titleText->SetText(Extensions::GetDisplay(time.Length())); },
      [this] { Setup(); });
}

void GemShopVideoElement::Claim() {
  // Paid before the count goes up, because Bonus reads it; the other order would pay the next
  // video's amount.
  GameDatas::SetGem(Raised(GameDatas::Gem(), Bonus()));
  EffectManager::Instance()->Pop(EffectManager::kGem, Owner());
  AudioManager::PlaySoundStatic("reward");
  GameDatas::SetCountVideoGemShop(GameDatas::CountVideoGemShop() + 1);
  Setup();
}

}  // namespace tg
