/*
 * Fills a popup with one piece of equipment and runs its upgrade, equip and remove buttons. Setup
 * keeps a copy of the piece, and the Show methods, Equip, Remove and Upgrade work on that copy, so
 * Setup has to come before them. The buttons change the piece but fill in no labels themselves:
 * the listener from OnStart calls Setup again when an event names the same code, which refreshes
 * both the copy and the labels.
 */
#include "screens/equipment/popup_equipment_information.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/equipment_database.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_purchaser.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/text_icon.h"
#include "platform/assets/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/equipment/equipment_element.h"
#include "screens/equipment/piece_changes.h"
#include "screens/heroes/board_hero.h"

namespace tg {
namespace {

// Equip refuses a hero who already wears this many: with seven pieces on, an eighth still goes on,
// a ninth does not.
constexpr size_t kMostWorn = 8;

// Prices are looked up by the level to be reached, so a piece at level 4 asks for the price of
// level 5.
int UpgradePrice(const Equipment& piece) {
  return EquipmentDatabase::GetPriceUpgrade(piece.level + 1);
}

/// The piece's damage, or else its health, and what the next level adds if there is one.
std::string MainStat(const Equipment& piece) {
  const EquipmentData now = piece.GetData(), next = piece.GetData(piece.level + 1);
  const bool weapon = !now.damage.empty();
  // The pointer to member fixes the stat once, from the current level's data, so that the value
  // and the gain come from the same list. With 12.5 now and 15 at the next level, the gain is 2.5.
  const auto stat = weapon ? &EquipmentData::damage : &EquipmentData::health;
  if ((now.*stat).empty()) return "";
  const float value = PropertyExtention::GetValue(now.*stat);
  const float gain = PropertyExtention::GetValue(next.*stat) - value;
  std::string line = fmt::format("{} {}", weapon ? TextIcon::damage : TextIcon::health,
                                 ToDecimal(Extensions::Round(value, 2)));
  if (piece.level < kEquipmentLevelMax)
    line += fmt::format(" <color=green>(+{})</color>", ToDecimal(Extensions::Round(gain, 2)));
  return line;
}

}  // namespace

void EquipmentRankPropertyElement::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("sprites", sprites);
  fields.Required("descriptionText", descriptionText);
  fields.Required("lockObj", lockObj);
}

void EquipmentRankPropertyElement::Setup(std::string description, bool unlocked) {
  // The array starts at 0 and the ranks at 1, so the first row, for rank 2, takes the sprite at
  // index 1.
  image->sprite = sprites.at(Rank() - 1);
  descriptionText->SetText(std::move(description));
  lockObj->SetActive(!unlocked);
}

void PopupEquipmentInformation::Describe(Fields& fields) {
  fields.Required("preview", preview);
  fields.Required("nameText", nameText);
  fields.Required("levelText", levelText);
  fields.Required("rankText", rankText);
  fields.Required("propertiesText", propertiesText);
  fields.Required("groupText", groupText);
  fields.Required("descriptionGroupText", descriptionGroupText);
  fields.Required("priceUpgradeText", priceUpgradeText);
  fields.Required("rankElements", rankElements);
  fields.Required("boardHero", boardHero);
  fields.Required("buttonUpgrade", buttonUpgrade);
  fields.Required("buttonRemove", buttonRemove);
  fields.Required("buttonEquip", buttonEquip);
  fields.Required("maxUpgradeObj", maxUpgradeObj);
  fields.Required("heroEquippedIcon", heroEquippedIcon);
  fields.Action("Equip", this, &PopupEquipmentInformation::Equip);
  fields.Action("Remove", this, &PopupEquipmentInformation::Remove);
  fields.Action("Upgrade", this, &PopupEquipmentInformation::Upgrade);
}

void PopupEquipmentInformation::OnStart() {
  WatchPieces(this, [this](const Equipment& changed) {
    // The watch reports any piece that changes, so the others are filtered out by code.
    if (changed.code == equipment.code) Setup(changed);
  });
  EventDispatcher::AddEvent(EventID::GemChanged, this, [this] { ShowPrice(); });
}

void PopupEquipmentInformation::Setup(const Equipment& piece) {
  EventDispatcher::PostEvent(EventID::EquipmentSelectedChanged, piece.code);
  // The copy must be replaced before ShowPrice, ShowRanks and ShowButtons run, as they read it and
  // not the parameter.
  equipment = piece;
  const EquipmentDatabase& database = piece.Database();
  preview->Setup(piece);
  nameText->SetText(database.EquipmentName());
  levelText->SetText(fmt::format("Lv {}/{}", piece.level, kEquipmentLevelMax));
  rankText->SetText(fmt::format("{} {}", ToLanguage("rank"), TextIcon::EquipmentRank(piece.rank)));
  ShowPrice();
  propertiesText->SetText(MainStat(piece));
  groupText->SetText(database.EquipmentGroupName());
  descriptionGroupText->SetText(database.EquipmentGroupDescription());
  ShowRanks();
  ShowButtons();
}

void PopupEquipmentInformation::ShowPrice() {
  priceUpgradeText->SetText(GamePurchaser::GemPrice(UpgradePrice(equipment)));
}

void PopupEquipmentInformation::ShowRanks() {
  auto lines = equipment.Database().data.GetDescription();
  for (EquipmentRankPropertyElement* row : rankElements) {
    std::string description;
    for (const std::string& line : lines[row->Rank()]) description += line + ". ";
    // A row is unlocked from its own rank upwards: a piece of rank 3 opens the rows for 2 and 3,
    // while the row for 4 stays locked.
    row->Setup(std::move(description), equipment.rank >= row->Rank());
  }
}

void PopupEquipmentInformation::ShowButtons() {
  buttonUpgrade->SetActive(equipment.level < kEquipmentLevelMax);
  maxUpgradeObj->SetActive(equipment.level >= kEquipmentLevelMax);
  buttonEquip->SetActive(!equipment.Equipped());
  buttonRemove->SetActive(equipment.Equipped());
  // An unworn piece has no hero to look up, so the icon keeps its last sprite.
  if (!equipment.Equipped()) return;
  const HeroDatabase& wearer = ResourcesData::Instance().GetHeroDatabase(equipment.heroID);
  heroEquippedIcon->sprite = wearer.SkinCurrent().avatar;
}

// Both refusals return before anything changes and leave the popup open; only success plays the
// sound and closes it.
void PopupEquipmentInformation::Equip() {
  const HeroDatabase& hero = *boardHero->Hero();
  if (!hero.Unlocked()) {
    GameLayout::Instance()->PopRefusal(ToLanguage("notice_unlock_hero"));
    return;
  }
  if (GameDatas::GetEquipments(hero.heroID).size() >= kMostWorn) {
    GameLayout::Instance()->PopRefusal(ToLanguage("notice_equipment_full"));
    return;
  }
  equipment.SetEquipped(hero.heroID);
  AudioManager::PlaySoundStatic("select");
  Owner().SetActive(false);
}

void PopupEquipmentInformation::Remove() {
  equipment.SetEquipped(HeroID::none);
  AudioManager::PlaySoundStatic("remove");
}

void PopupEquipmentInformation::Upgrade() {
  if (equipment.level >= kEquipmentLevelMax) return;
  // The price is worked out before the level rises, and the rise itself waits in the callback:
  // going from 4 to 5 costs the price of level 5.
  GamePurchaser::UseGem(UpgradePrice(equipment), [this] {
    equipment.SetLevel(equipment.level + 1);
    AudioManager::PlaySoundStatic("upgrade");
  });
}

}  // namespace tg
