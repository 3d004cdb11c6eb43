/*
 * Turns the seconds since the last claim into two gift counts, shown on a board and paid out on
 * request. SecondsGrown is the one source of that time for the display, the payout and the news.
 * Setup recounts the gifts from it, once a second through IEAction and again around each claim.
 * Only the saved start time carries the reward, so the counts can be rebuilt at any moment.
 */
#include "screens/rewards/board_time_reward.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "foundation/ui/reward_list.h"
#include "foundation/util/extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/menu/effect_manager.h"

namespace tg {
namespace {

constexpr int kMostSeconds = BoardTimeReward::kMaxHours * 3600;
// One of the first gift per 5 seconds and one of the second per 100: 250 seconds give 50 and 2,
// and the full 21600 give 4320 and 216.
constexpr std::array kSecondsPerGift{5, 100};

int SecondsGrown() {
  const TimeSpan elapsed = TimeOnline::Value() - GameDatas::TimeTargetTimeReward();
  // The clamp comes before the cast, so a very long absence cannot overflow the int, and a saved
  // time ahead of the clock counts as zero.
  return static_cast<int>(std::clamp<double>(elapsed.TotalSeconds(), 0, kMostSeconds));
}

}  // namespace

void BoardTimeReward::Describe(Fields& fields) {
  fields.Required("rewardList", rewardList);
  fields.Required("timeText", timeText);
  fields.Required("noticeText", noticeText);
  fields.Required("progress", progress);
  fields.Required("gifts", gifts);
  fields.Action("Claim", this, &BoardTimeReward::Claim);
}

void BoardTimeReward::OnStart() {
  Init();
  Setup();
}

// The exact comparison works because SecondsGrown stops at this very value.
bool BoardTimeReward::NoticeActivate() const { return SecondsGrown() == kMostSeconds; }

void BoardTimeReward::Claim() {
  // Counts afresh, so that the payout matches this moment and not the last tick.
  Setup();
  for (const Gift& gift : gifts) {
    if (gift.count == 0) continue;
    gift.Use();
    EffectManager::Instance()->PopGift(gift, rewardList->Owner());
  }
  AudioManager::PlaySoundStatic("collect_coin");
  GameDatas::SetTimeTargetTimeReward(TimeOnline::Value());
  Setup();
}

void BoardTimeReward::Init() {
  if (GameDatas::TimeTargetTimeReward() != DateTime()) return;
  // With no saved claim, the start is set back by the full six hours, so the first reward is ready
  // at once.
  GameDatas::SetTimeTargetTimeReward(TimeOnline::Value().AddHours(-kMaxHours));
}

void BoardTimeReward::Setup() {
  const int seconds = SecondsGrown();
  for (size_t i = 0; i < gifts.size(); ++i) gifts[i].count = seconds / kSecondsPerGift[i];
  timeText->SetText(Extensions::GetDisplay(std::chrono::seconds(seconds)));
  progress->fill = static_cast<float>(seconds) / kMostSeconds;
  noticeText->SetText(Format(ToLanguage("notice_time_reward"), kMaxHours));
  rewardList->Setup(gifts);
}

Routine BoardTimeReward::IEAction() {
  co_await EndOfFrame();
  while (true) {
    Setup();
    co_await Seconds(1);
  }
}

}  // namespace tg
