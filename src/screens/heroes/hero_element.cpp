/*
 * Shows one hero as a list row and passes a click to the BoardHero above it. Setup stores the
 * hero's address, which the event handlers, Database and NoticeActivate dereference, so it has to
 * run before them.
 */
#include "screens/heroes/hero_element.h"

#include "foundation/data/hero_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/ui/custom_image.h"
#include "platform/ui/text.h"
#include "screens/heroes/board_hero.h"
#include "screens/heroes/hero_skills.h"

namespace tg {

void HeroElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("levelText", levelText);
  fields.Required("selectedObj", selectedObj);
  fields.Required("selection", selection);
  fields.Action("Select", this, &HeroElement::Select);
}

void HeroElement::OnStart() {
  for (const EventID id : {EventID::LevelHeroChanged, EventID::SkinHeroChanged,
                           EventID::HeroUnlocked, EventID::HeroesUsedChanged}) {
    // The handler takes no hero from the event, so a row redraws itself whichever hero changed.
    EventDispatcher::AddEvent(id, this, [this] { Setup(*database); });
  }
}

void HeroElement::Setup(const HeroDatabase& hero) {
  // Only the address is kept: the database must outlive the row's use of it.
  database = &hero;
  icon->SetSprite(hero.SkinCurrent().avatar);
  icon->SetGrayScale(hero.Unlocked() ? 0 : 1);
  levelText->SetText(std::to_string(hero.Level()));
  selectedObj->SetActive(hero.Used());
}

void HeroElement::Select() { Owner().RequireInParents<BoardHero>()->SelectElement(this); }

bool HeroElement::NoticeActivate() const { return CanRaiseSkill(*database); }

}  // namespace tg
