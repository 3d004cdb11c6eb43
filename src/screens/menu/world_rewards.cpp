/*
 * Lists a world's rewards and pays them out on request. The popup fills a row for each reward and
 * scrolls to the first uncollected one. A row keeps a pointer to its reward, so that data must
 * outlive the row's use of it, and it redraws itself from there after a claim.
 */
#include "screens/menu/world_rewards.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/world_reward_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/text_icon.h"
#include "foundation/util/extensions.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/menu/effect_manager.h"

namespace tg {
namespace {

std::string Requirements(const WorldRewardData& reward) {
  std::string lines;
  for (const auto& [gameLevel, needed] : reward.stars) {
    const int earned = GameDatas::GetStarsTotal(reward.world, gameLevel);
    std::string count = Extensions::ToSize(
        TextIcon::ToPrice(fmt::format("{}/{}", earned, needed), TextIcon::Star(gameLevel)), 120);
    // Only the counts already met turn green, so 12/10 is coloured and 8/10 is not.
    if (earned >= needed) count = Extensions::ToColor(count, "00ff00");
    lines += fmt::format("{}{} {}", lines.empty() ? "" : "\n", ToLanguage("collect"), count);
  }
  return lines;
}

}  // namespace

void WorldRewardElement::Describe(Fields& fields) {
  fields.Required("starText", starText);
  fields.Required("buttonClaim", buttonClaim);
  fields.Required("collectedObj", collectedObj);
  fields.Required("rewardList", rewardList);
  fields.Action("Claim", this, &WorldRewardElement::Claim);
}

void WorldRewardElement::Setup(const WorldRewardData& reward) {
  data = &reward;
  // Exactly one of three states shows: the requirements while the stars fall short, then the
  // button, then the collected mark.
  const bool claimable = reward.Claimable();
  starText->SetText(claimable ? "" : Requirements(reward));
  buttonClaim->SetActive(claimable && !reward.Collected());
  collectedObj->SetActive(claimable && reward.Collected());
  rewardList->Setup(reward.gifts);
}

void WorldRewardElement::Claim() {
  // Checked again at the click, so a repeated one after Collect pays nothing.
  if (!data->Claimable() || data->Collected()) return;
  for (const Gift& gift : data->gifts) {
    gift.Use();
    EffectManager::Instance()->PopGift(gift, *buttonClaim);
  }
  data->Collect();
  AudioManager::PlaySoundStatic("reward");
  // Redraws after Collect, which is what swaps the button for the collected mark.
  Setup(*data);
}

void PopupWorldReward::Setup(int world) {
  elementStruct.Clear();
  const Object* next = nullptr;
  for (const WorldRewardData* reward : ResourcesData::Instance().GetWorldRewardDatas(world)) {
    WorldRewardElement& row = elementStruct.GetObject();
    row.Setup(*reward);
    // The first uncollected reward counts even if it can't be claimed yet.
    if (!next && !reward->Collected()) next = &row.Owner();
  }
  ScrollView& list = *Owner().RequireInChildren<ScrollView>();
  // This position stands when everything has been collected.
  list.ScrollToStart();
  if (next) list.ScrollTo(*next);
}

}  // namespace tg
