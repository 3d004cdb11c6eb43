/*
 * Describes the selected tower skill and sells it for stars. The board hands over a tile, from
 * which the card keeps the tower record and skill number. One state, worked out afresh for each
 * drawing and each purchase, decides whether the card shows ownership, a notice or the unlock
 * button. Rank and star events redraw the card.
 */
#include "screens/tower_skills/upgrade_tower_info.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/tower_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/text_icon.h"
#include "platform/ui/text.h"
#include "screens/tower_skills/board_upgrade_tower.h"

namespace tg {

void UpgradeTowerInfo::Describe(Fields& fields) {
  fields.Required("elementPreview", elementPreview);
  fields.Required("titleText", titleText);
  fields.Required("describeText", describeText);
  fields.Required("priceTexts", priceTexts);
  fields.Required("buttonUnlock", buttonUnlock);
  fields.Required("noticeNotEnoughStar", noticeNotEnoughStar);
  fields.Required("noticeUnlockOrder", noticeUnlockOrder);
  fields.Required("owned", owned);
  fields.Action("Unlock", this, &UpgradeTowerInfo::Unlock);
}

void UpgradeTowerInfo::OnStart() {
  EventDispatcher::AddEvent<TowerID>(EventID::TowerRankChanged, this, [this](TowerID id) {
    // Matches on the tower, not the skill, because buying one skill can also open the next.
    if (database && id == database->towerID) Draw();
  });
  EventDispatcher::AddEvent(EventID::StarsUsedChanged, this, [this] {
    if (database) Draw();
  });
  // The board starts first, and has usually made its selection by now.
  Owner().SetActive(database != nullptr);
}

void UpgradeTowerInfo::Setup(const UpgradeTowerElement& element) {
  database = &element.Database();
  skill = element.Rank();
  Draw();
}

void UpgradeTowerInfo::Unlock() {
  // The state is tested again here, so a press on a skill that is not on offer spends nothing.
  if (GetState() != State::onOffer) return;
  const auto [stars, gameLevel] = database->GetPriceUnlockSkill(skill);
  database->SetRank(skill);
  // Spent stars add up per game level: 5 used and a price of 2 make 7. The card is not redrawn
  // here but by the events subscribed to in OnStart.
  GameDatas::SetStarsUsed(gameLevel, GameDatas::GetStarsUsed(gameLevel) + stars);
  AudioManager::PlaySoundStatic("unlock");
}

UpgradeTowerInfo::State UpgradeTowerInfo::GetState() const {
  if (database->IsSkillUnlocked(skill)) return State::owned;
  // The order of tests matters: past this one, the skill is the next to buy, which is the one
  // CanUpgradeSkillTower prices. With two skills bought, skill 4 is out of order and skill 3 is on
  // offer or too dear. For skill 1 this asks about skill 0.
  if (!database->IsSkillUnlocked(skill - 1)) return State::outOfOrder;
  return BoardUpgradeTower::CanUpgradeSkillTower(*database) ? State::onOffer : State::tooDear;
}

void UpgradeTowerInfo::Draw() {
  // Brings the card back if OnStart hid it for want of a selection.
  Owner().SetActive(true);
  elementPreview->SetupImage(*database, skill);
  titleText->SetText(database->GetNameSkill(skill));
  describeText->SetText(database->GetDescribeSkill(skill));
  const auto [stars, gameLevel] = database->GetPriceUnlockSkill(skill);
  for (Text* label : priceTexts)
    label->SetText(TextIcon::ToPrice(stars, TextIcon::Star(gameLevel)));

  const State state = GetState();
  owned->SetActive(state == State::owned);
  noticeUnlockOrder->SetActive(state == State::outOfOrder);
  noticeNotEnoughStar->SetActive(state == State::tooDear);
  buttonUnlock->SetActive(state == State::onOffer);
}

}  // namespace tg
