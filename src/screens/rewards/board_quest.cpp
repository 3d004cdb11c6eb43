/*
 * Shows the quests as rows and pays their gifts, either directly or after a rewarded video.
 * QuestGenerator builds the list from pooled rows, with claimable quests first, and rebuilds it
 * when the day or the world has changed. Between rebuilds, each row redraws itself on QuestChanged
 * and on its own quest's events. A claim ends by posting QuestChanged, which brings rows and list
 * up to date.
 */
#include "screens/rewards/board_quest.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/quest_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "foundation/ui/reward_list.h"
#include "foundation/util/extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/menu/effect_manager.h"
#include "services/ads/watch_ads.h"

namespace tg {
namespace {

bool Claimable(const QuestData* quest) { return quest->CanClaim() || quest->CanClaimByAds(); }

}  // namespace

bool BoardQuest::NoticeActivate() const {
  return std::ranges::any_of(ResourcesData::Instance().QuestDatas(), Claimable);
}

void QuestElement::Describe(Fields& fields) {
  fields.Required("rankText", rankText);
  fields.Required("describeText", describeText);
  fields.Required("progressText", progressText);
  fields.Required("progress", progress);
  fields.Required("rewardList", rewardList);
  fields.Required("buttonClaim", buttonClaim);
  fields.Required("buttonClaimByAds", buttonClaimByAds);
  fields.Required("claimableObj", claimableObj);
  fields.Action("Claim", this, &QuestElement::Claim);
  fields.Action("ClaimByAds", this, &QuestElement::ClaimByAds);
}

// Needs an earlier Setup with an active quest, since it reads questData at once. The redraw looks
// the pointer up when an event fires, so it shows whichever quest the row holds by then.
void QuestElement::OnStart() {
  const auto redraw = [this] { Setup(*questData); };
  EventDispatcher::AddEvent(EventID::QuestChanged, this, redraw);
  for (const EventID id : questData->eventIDs) EventDispatcher::AddEvent(id, this, redraw);
}

void QuestElement::Setup(const QuestData& quest) {
  // An inactive quest hides the row and leaves before questData changes.
  if (!quest.Activate()) return Owner().SetActive(false);
  questData = &quest;
  // Rows are numbered by their place under the parent: sibling index 0 shows as 01.
  rankText->SetText(fmt::format("{:02}", Owner().SiblingIndex() + 1));
  describeText->SetText(quest.Description());
  progress->fill = quest.Progress();
  // The count is capped, so 7 out of 5 reads 5/5.
  progressText->SetText(fmt::format("{}/{}", std::min(quest.Current(), quest.max), quest.max));
  rewardList->Setup(quest.gifts);
  buttonClaim->SetActive(quest.CanClaim());
  buttonClaimByAds->SetActive(quest.CanClaimByAds());
  claimableObj->SetActive(Claimable(&quest));
}

void QuestElement::Claim() {
  if (!questData->CanClaim()) return;
  // Recorded before the payment, so the redraw that ClaimReward sets off already sees the claim.
  questData->SetClaimed(true);
  ClaimReward(*questData);
}

void QuestElement::ClaimByAds() {
  if (!questData->CanClaimByAds()) return;
  // The callback comes later, when the row may be gone or hold another quest. So it keeps a handle
  // that it can test, and the quest that the video was watched for.
  WatchAds::WatchRewardedVideo([row = Handle<QuestElement>(this), quest = questData] {
    if (!row || quest->ClaimedByAds()) return;
    // A video that ran past midnight is paid, but doesn't use up the new day's.
    quest->SetClaimedByAds(quest->Claimed());
    row->ClaimReward(*quest);
  });
}

void QuestElement::ClaimReward(const QuestData& quest) {
  for (const Gift& gift : quest.gifts) {
    gift.Use();
    EffectManager::Instance()->PopGift(gift, rewardList->Owner());
  }
  AudioManager::PlaySoundStatic("collect_coin");
  // The check comes before the event, so that listeners read its result.
  quest.CheckQuest();
  EventDispatcher::PostEvent(EventID::QuestChanged);
}

void QuestGenerator::Describe(Fields& fields) {
  fields.Required("questType", questType);
  fields.Required("questItemSource", questItemSource);
  fields.Required("questParent", questParent);
  fields.Required("emptyObj", emptyObj);
}

void QuestGenerator::OnStart() {
  EventDispatcher::AddEvent(EventID::QuestChanged, this, [this] { Refresh(); });
}

bool QuestGenerator::NoticeActivate() const {
  return std::ranges::any_of(ResourcesData::Instance().GetQuestDatas(questType), Claimable);
}

void QuestGenerator::Generate() {
  // Remembers what the list was built for, which Refresh compares to decide on a rebuild.
  dayShown = TimeOnline::Value().Date();
  worldShown = GameDatas::WorldCurrent();
  auto quests = ResourcesData::Instance().GetQuestDatas(questType);
  questItems.clear();
  // Checked before sorting, so the order below rests on the updated state.
  for (const QuestData* quest : quests) quest->CheckQuest();
  // Claimable quests move to the front and both groups keep their order: if only B and D of A, B,
  // C, D are claimable, the list becomes B, D, A, C.
  std::ranges::stable_partition(quests, Claimable);
  // Earlier rows are all hidden first, so those left over when there are fewer quests stay out of
  // sight.
  for (QuestElement* row : questItemObjs) row->Owner().SetActive(false);
  for (const QuestData* quest : quests) {
    if (!quest->Activate()) continue;
    QuestElement& row =
        PoolingObject::LookUpFromPool(questItemObjs, *questItemSource, *questParent);
    row.Setup(*quest);
    questItems.emplace_back(&row);
  }
}

void QuestGenerator::Refresh() {
  // On the same day and in the same world the list is left alone, so a row keeps its place after a
  // claim.
  if (dayShown != TimeOnline::Value().Date() || worldShown != GameDatas::WorldCurrent()) Generate();
  emptyObj->SetActive(std::ranges::none_of(ResourcesData::Instance().GetQuestDatas(questType),
                                           &QuestData::Activate));
}

void QuestTimer::OnCreate() { timeResetText = Require<Text>(); }

Routine QuestTimer::IECountTime() {
  while (true) {
    const DateTime now = TimeOnline::Value();
    // Time left until the next midnight: at 22:30 it is an hour and a half. The date is read
    // afresh each second, so the count starts over by itself when the day turns.
    const std::string left = Extensions::GetDisplay((now.Date().AddDays(1) - now).Length());
    timeResetText->SetText(
        fmt::format("{}: {}", ToLanguage("reset_after"), Extensions::ToColor(left, "00ff00")));
    co_await Seconds(1);
  }
}

}  // namespace tg
