/*
 * Hands out one gift per calendar day, driven by two saved values: the day number due next and the
 * time from which it may be taken. A claim moves both on, and the elements derive their claimed
 * and claimable marks from them. The board shows the weekly calendar for days 1 to 7 and the
 * monthly one from day 8.
 */
#include "screens/rewards/board_daily_gift.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/text.h"
#include "screens/menu/effect_manager.h"

namespace tg {

bool BoardDailyGift::IsGiftWaiting() {
  const DateTime now = TimeOnline::Value();
  // A clock that was put back would hold the gift until the day it had been put forward to. The
  // gift waits for the next midnight instead, so a day is still never paid twice.
  const DateTime nextMidnight = now.Date().AddDays(1);
  // If the target is the 20th and the clock now says the 5th, the target becomes the start of the
  // 6th. Merely asking can therefore change the save.
  if (GameDatas::TimeTargetDailyGift() > nextMidnight) {
    GameDatas::SetTimeTargetDailyGift(nextMidnight);
  }
  return GameDatas::TimeTargetDailyGift() <= now;
}

void BoardDailyGift::Describe(Fields& fields) {
  fields.Required("gift7Days", gift7Days);
  fields.Required("gift30Days", gift30Days);
}

void BoardDailyGift::Setup() {
  const bool firstWeek = GameDatas::DayTargetDailyGift() < kFirstDayAfterWeek;
  gift7Days->SetActive(firstWeek);
  gift30Days->SetActive(!firstWeek);
}

void DailyGiftElement::Describe(Fields& fields) {
  fields.Required("dayText", dayText);
  fields.Required("ren", ren);
  fields.Required("claimedObj", claimedObj);
  fields.Required("selectionObj", selectionObj);
  fields.Required("gift", gift);
  fields.Required("day", day);
  fields.Action("Claim", this, &DailyGiftElement::Claim);
}

void DailyGiftElement::OnStart() {
  Setup();
  SetupState();
  EventDispatcher::AddEvent(EventID::DailyGiftChanged, this, [this] { SetupState(); });
}

bool DailyGiftElement::Claimed() const { return day < GameDatas::DayTargetDailyGift(); }

// Both halves are needed: the day number picks the element, and the time keeps it closed until its
// day has come.
bool DailyGiftElement::Claimable() const {
  return day == GameDatas::DayTargetDailyGift() && BoardDailyGift::IsGiftWaiting();
}

void DailyGiftElement::Claim() {
  if (!Claimable()) return;
  gift.Use();
  EffectManager::Instance()->PopGift(gift, Owner());
  AudioManager::PlaySoundStatic("collect_coin");
  // Day 5 leads to 6, but day 30 leads back to 8, so the first week is not repeated.
  GameDatas::SetDayTargetDailyGift(
      day < BoardDailyGift::kLastDay ? day + 1 : BoardDailyGift::kFirstDayAfterWeek);
  // Counts from midnight and not from the claim: after a claim at 23:50 the next gift is ready ten
  // minutes later.
  GameDatas::SetTimeTargetDailyGift(TimeOnline::Value().Date().AddDays(1));
}

void DailyGiftElement::Setup() {
  dayText->SetText(Format(ToLanguage("day_x"), day));
  // The template goes in first, because the next line fills in the live copy made from it.
  ren->SetTemplate(&gift.Preview());
  ren->LiveCopy()->Require<GiftPreview>()->Setup(gift);
}

void DailyGiftElement::SetupState() {
  claimedObj->SetActive(Claimed());
  selectionObj->SetActive(Claimable());
}

void DailyGift_30Days::Describe(Fields& fields) {
  fields.Required("buttonClaim", buttonClaim);
  fields.Action("Claim", this, &DailyGift_30Days::Claim);
}

void DailyGift_30Days::OnCreate() {
  for (DailyGiftElement* element : Owner().AllInChildren<DailyGiftElement>())
    elements.emplace_back(element);
}

void DailyGift_30Days::OnStart() {
  SetupState();
  EventDispatcher::AddEvent(EventID::DailyGiftChanged, this, [this] { SetupState(); });
}

void DailyGift_30Days::Claim() {
  // At most one element pays. Claiming day 8 makes day 9 due but also moves the time to midnight,
  // so the element for day 9 refuses when the loop reaches it.
  for (DailyGiftElement* element : elements) element->Claim();
}

void DailyGift_30Days::SetupState() { buttonClaim->SetActive(BoardDailyGift::IsGiftWaiting()); }

}  // namespace tg
