/*
 * Fills a ring of build buttons from the tower kinds of the battle and builds the chosen one on
 * the ring's placement. The table hands each button a record once, at creation, and on each
 * opening tells it whether the placement allows its kind. Buttons redraw their price then and
 * whenever the gold changes. A tap arrives through the base table, which calls Action and then
 * EndAction.
 */
#include "screens/tower_menus/tower_builder_table.h"

#include "battle/placement/tower_placement.h"
#include "combatants/towers/tower_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_setup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void TowerBuilderElement::Describe(Fields& fields) {
  TowerHandleElement::Describe(fields);
  fields.Required("avatar", avatar);
  fields.Required("priceText", priceText);
  fields.Required("unavailableObj", unavailableObj);
  fields.Required("activeObj", activeObj);
  fields.Required("lockObj", lockObj);
  fields.Required("disableObj", disableObj);
}

void TowerBuilderElement::Setup(const TowerDatabase* record) {
  database = record;
  activeObj->SetActive(record);
  lockObj->SetActive(!record);
  if (record) avatar->SetSprite(record->texture.icon);
  // The table calls Setup once per button, so each subscribes once. No price is drawn here: that
  // waits for Enable or the first change of gold.
  EventDispatcher::AddEvent(EventID::GoldChanged, this, [this] { Refresh(); });
}

void TowerBuilderElement::Enable(bool value) {
  enable = value;
  disableObj->SetActive(!value);
  Refresh();
}

void TowerBuilderElement::Action() {
  TowerPlacement& placement = *Owner().RequireInParents<TowerHandleTable>()->Target();
  if (placement.data) return;
  // A locked button has no record and so is never available, which keeps the null record from
  // being used below.
  if (!Available()) {
    AudioManager::PlaySoundStatic("denied");
    return;
  }
  placement.Build(database->GetTowerTemplate());
  database->Unlock(1, 0);
  Pay(Price());
}

// Runs after a refused purchase too, so the ring closes either way unless it is locked.
void TowerBuilderElement::EndAction() {
  Owner().RequireInParents<TowerHandleTable>()->Setup(nullptr);
}

TowerID TowerBuilderElement::GetTowerID() const {
  return database ? database->towerID : TowerID::none;
}

int TowerBuilderElement::Price() const { return database ? database->BuildPrice() : 0; }

void TowerBuilderElement::Refresh() {
  unavailableObj->SetActive(!Available());
  ShowPrice(*priceText, Price(), Available());
}

void TowerBuilderTable::OnCreate() {
  InstanceOf<TowerBuilderTable>() = this;
  const std::vector<TowerID> kinds = GameSetup::TowersUsed();
  auto kind = kinds.begin();
  for (TowerBuilderElement* element : Elements()) {
    // Buttons and kinds are paired in order. With 3 kinds and 5 buttons, the last 2 get null and
    // stay locked; kinds beyond the last button are dropped.
    element->Setup(kind == kinds.end() ? nullptr
                                       : &ResourcesData::Instance().GetTowerDatabase(*kind++));
  }
  TowerHandleTable::OnCreate();
}

void TowerBuilderTable::Setup(TowerPlacement* placement) {
  TowerHandleTable::Setup(placement);
  if (locked || !placement) return;
  for (TowerBuilderElement* element : Elements()) {
    element->Enable(std::ranges::count(placement->towersDisabled, element->GetTowerID()) == 0);
  }
}

// Locked buttons report TowerID::none, so asking for that kind finds the first of them.
TowerBuilderElement* TowerBuilderTable::GetBuilderElement(TowerID id) const {
  const std::vector<TowerBuilderElement*> elements = Elements();
  const auto found = std::ranges::find(elements, id, &TowerBuilderElement::GetTowerID);
  return found == elements.end() ? nullptr : *found;
}

}  // namespace tg
