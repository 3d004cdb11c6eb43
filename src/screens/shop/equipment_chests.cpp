/*
 * Sells chests of random equipment and plays their opening. Once UseCrystal calls back, Claim
 * draws the pieces, adds them to the player's data and hands them to the popup, which only
 * displays them. The popup shows the matching chest, whose opening clip starts as it is enabled,
 * and the clip's event brings out the pieces and the continue button.
 */
#include "screens/shop/equipment_chests.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/equipment_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_purchaser.h"
#include "foundation/ui/text_icon.h"
#include "platform/scene/random.h"
#include "platform/ui/text.h"
#include "screens/equipment/equipment_element.h"

namespace tg {

void EquipmentChestShopElement::ChestEquipment::Describe(Fields& fields) {
  fields.Required("rank", rank);
  fields.Required("count", count);
  // Rejects a wrong rank when the fields are read, before it can reach the draw.
  fields.Check(rank >= 1 && rank <= kEquipmentRankMax, "there is no such rank");
}

void EquipmentChestShopElement::Describe(Fields& fields) {
  fields.Required("descriptionText", descriptionText);
  fields.Required("priceText", priceText);
  fields.Required("chestEquipments", chestEquipments);
  fields.Required("chest", chest);
  fields.Required("price", price);
  fields.Check(chest == 1 || chest == 2, "the chest is 1 or 2");
  fields.Action("Buy", this, &EquipmentChestShopElement::Buy);
}

void EquipmentChestShopElement::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::CrystalChanged, this, [this] { Setup(); });
}

void EquipmentChestShopElement::Setup() {
  const auto& [first, second] = chestEquipments;
  descriptionText->SetText(Format(ToLanguage("description_equipment_chest"), first.count,
                                  TextIcon::EquipmentRank(first.rank), second.count,
                                  TextIcon::EquipmentRank(second.rank)));
  priceText->SetText(GamePurchaser::CrystalPrice(price));
}

void EquipmentChestShopElement::Buy() {
  // Claim is passed as the callback, so the draw waits for UseCrystal to accept the payment.
  GamePurchaser::UseCrystal(price, [this] { Claim(); });
}

void EquipmentChestShopElement::Claim() {
  const auto& designs = ResourcesData::Instance().EquipmentDatabases();
  std::vector<GameDatas::NewEquipment> drawn;
  for (const auto& [rank, count] : chestEquipments) {
    for (int i = 0; i < count; ++i) {
      // Each piece is drawn on its own, so the same design can come up twice. Counts of 3 and 1
      // make four draws. The list of designs must not be empty, as at() throws on a bad index.
      const EquipmentDatabase& design = *designs.at(Random().Int(0, std::ssize(designs)));
      drawn.push_back({.equipmentType = design.equipmentType, .rank = rank});
    }
  }
  // All the pieces are added in one call, before the popup opens, so owning them does not depend
  // on the animation.
  std::vector<Equipment> pieces = GameDatas::AddEquipments(drawn);
  Popup_UIs::OpenPopup<PopupEquipmentsRewarded>("PopupEquipmentsRewarded")
      ->ShowEquipments(std::move(pieces), chest);
}

void EquipmentChest::Describe(Fields& fields) {
  fields.Required("stateOpen", stateOpen);
  fields.Required("stateIdleOpen", stateIdleOpen);
}

void EquipmentChest::OnCreate() {
  anim = Require<Skeleton>();
  anim->onEvent.Add(this, [this](std::string_view clip, std::string_view) {
    // Events of other clips are ignored, and so is the opening when nobody has set onOpen.
    if (clip == stateOpen && onOpen) onOpen();
  });
}

void PopupEquipmentsRewarded::Describe(Fields& fields) {
  fields.Required("elementStruct", elementStruct);
  fields.Required("buttonContinue", buttonContinue);
  fields.Required("chest1", chest1);
  fields.Required("chest2", chest2);
}

void PopupEquipmentsRewarded::OnCreate() {
  // Both chests share one callback, since only the chosen one is shown.
  chest1->onOpen = chest2->onOpen = [this] { ShowReward(); };
}

void PopupEquipmentsRewarded::ShowEquipments(std::vector<Equipment> pieces, int chest) {
  // The pieces are stored before a chest is shown, because its clip ends up in ShowReward, which
  // reads them.
  equipments = std::move(pieces);
  chest1->Owner().SetActive(chest == 1);
  chest2->Owner().SetActive(chest == 2);
  // The button stays hidden until the pieces are out, and the tiles of an earlier chest are
  // cleared.
  buttonContinue->SetActive(false);
  elementStruct.Clear();
}

void PopupEquipmentsRewarded::ShowReward() {
  for (const Equipment& piece : equipments) elementStruct.GetObject().Setup(piece);
  buttonContinue->SetActive(true);
  AudioManager::PlaySoundStatic("unlock");
}

}  // namespace tg
