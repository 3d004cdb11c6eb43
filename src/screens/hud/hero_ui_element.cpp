/*
 * Ties a portrait to a hero and runs its revival. Setup subscribes to onKnockedDown, which starts
 * IERevival: it places a tombstone, greys the icon, drains the bar over timeRevival and ends in
 * Revival. RevivalImediate goes straight to that last step.
 */
#include "screens/hud/hero_ui_element.h"

#include "battle/combat/object_take_damage.h"
#include "combatants/heroes/hero_data.h"
#include "foundation/data/hero_database.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/custom_image.h"
#include "screens/hud/reload_look.h"

namespace tg {

void HeroUIElement::Describe(Fields& fields) {
  fields.Required("tombstoneSource", tombstoneSource);
  fields.Required("loadBar", loadBar);
  fields.Required("icon", icon);
}

void HeroUIElement::Setup(Object& hero) {
  // Unsubscribes from the former hero, whose fall would otherwise still start a countdown here.
  if (current) current->Require<Object_TakeDamage>()->onKnockedDown.Remove(this);
  current = &hero;
  hero.Require<Object_TakeDamage>()->onKnockedDown.Add(
      this, [this](Object&, Component*) { Restart(IERevival()); });
  Hero_Data& data = *hero.Require<Hero_Data>();
  data.uIElement = this;
  icon->SetSprite(data.database->SkinCurrent().avatar);
  loadBar->fill = 0;
}

void HeroUIElement::RevivalImediate() {
  // A countdown left running would revive the hero a second time.
  StopRoutines();
  Revival();
}

Routine HeroUIElement::IERevival() {
  tombstone = &PoolingManager::GetObjectPooled(*tombstoneSource, current->Position());
  icon->SetGrayScale(1);
  co_await IEDrain(loadBar, current->Require<Hero_Data>()->Record().timeRevival);
  Revival();
}

void HeroUIElement::Revival() {
  // There may be no tombstone. The exchange also forgets the one there is, so a later call does
  // not put it away again.
  if (Object* stone = std::exchange(tombstone, nullptr)) stone->SetActive(false);
  loadBar->fill = 0;
  icon->SetGrayScale(0);
  // A quick revival may find the body still lying there, about to fade away.
  if (current->IsActive()) current->Require<ObjectManager>()->DestroyObject();
  current->SetActive(true);
  current->Require<ObjectManager>()->Init();
}

}  // namespace tg
