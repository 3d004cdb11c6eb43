/*
 * Builds the list of heroes and keeps one of them selected for the panels around it. SelectElement
 * is the centre: it moves the highlight, hands the hero's database to the panels, switches to the
 * hero view and then announces the change. ViewHero swaps the hero view and the merge view and
 * keeps the flag behind Compose in step with them.
 */
#include "screens/heroes/board_hero.h"

#include <algorithm>

#include "combatants/allies/ally_controller.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "platform/base/per_run.h"
#include "platform/scene/template.h"
#include "screens/equipment/equipment_slots.h"
#include "screens/equipment/popup_equipment_properties.h"
#include "screens/heroes/hero_element.h"
#include "screens/heroes/hero_main_properties.h"
#include "screens/heroes/hero_skills.h"

namespace tg {
namespace {

// Held through PerRun rather than in the board, so that the static Compose and SetCompose reach it
// without an instance.
struct HeroBoardView {
  bool compose = false;
};

}  // namespace

void BoardHero::Describe(Fields& fields) {
  fields.Required("heroElementSource", heroElementSource);
  fields.Required("heroElementParent", heroElementParent);
  fields.Required("mainProperties", mainProperties);
  fields.Required("skills", skills);
  fields.Required("equipmentSlotManager", equipmentSlotManager);
  fields.Required("popupEquipmentProperties", popupEquipmentProperties);
  fields.Required("heroView", heroView);
  fields.Required("equipmentCompose", equipmentCompose);
  fields.Action("ViewHero", this, &BoardHero::ViewHero);
  fields.Action("ShowEquipmentProperties", this, &BoardHero::ShowEquipmentProperties);
}

bool BoardHero::Compose() { return PerRun<HeroBoardView>().compose; }

void BoardHero::SetCompose(bool value) {
  PerRun<HeroBoardView>().compose = value;
  EventDispatcher::PostEvent(EventID::ComposeChanged);
}

void BoardHero::GenerateHeroList() {
  elements.clear();
  for (const HeroDatabase* hero : ResourcesData::Instance().HeroDatabases()) {
    HeroElement* row = heroElementSource->Instantiate(heroElementParent).Require<HeroElement>();
    row->Owner().SetName(NameOf(hero->heroID));
    row->Setup(*hero);
    elements.emplace_back(row);
  }
  // With no heroes there is nothing to select, yet the event is still posted for its listeners.
  if (elements.empty()) return EventDispatcher::PostEvent(EventID::HeroElementChanged);
  SelectElement(elements.front());
}

void BoardHero::SelectElement(HeroElement* element) {
  // Selecting the same hero again stops here, without a sound or an event. A null element goes on
  // when a hero was selected: it clears the selection and leaves the panels as they were.
  if (element == current) return;
  if (current) current->Selection(false);
  current = element;
  if (element) {
    element->Selection(true);
    const HeroDatabase& hero = element->Database();
    mainProperties->Setup(hero);
    skills->Setup(hero);
    equipmentSlotManager->Setup(hero);
    hero.SkinCurrent().source->Prototype().Require<Ally_Controller>()->PlaySound();
    ViewHero(true);
  }
  // Posted last, when Hero() already returns the new selection and the panels are filled.
  EventDispatcher::PostEvent(EventID::HeroElementChanged);
}

// An ID that no row has leaves the selection unchanged.
void BoardHero::ShowHero(HeroID heroID) {
  for (HeroElement* element : elements) {
    if (element->Database().heroID == heroID) SelectElement(element);
  }
}

void BoardHero::ViewHero(bool value) {
  heroView->SetActive(value);
  equipmentCompose->SetActive(!value);
  SetCompose(!value);
}

void BoardHero::ShowEquipmentProperties() {
  popupEquipmentProperties->Owner().SetActive(true);
  popupEquipmentProperties->Setup(*Hero());
}

const HeroDatabase* BoardHero::Hero() const { return current ? &current->Database() : nullptr; }

bool BoardHero::NoticeActivate() const {
  // Goes through the hero data and not the rows, so the answer does not depend on the selection.
  return std::ranges::any_of(ResourcesData::Instance().HeroDatabases(),
                             [](const HeroDatabase* hero) { return CanRaiseSkill(*hero); });
}

}  // namespace tg
