/*
 * Brings the chosen heroes into the battle. For each one, Init makes its current skin, places it,
 * hands it its record, begins its life and then builds its two interface elements.
 */
#include "battle/controller/hero_manager.h"

#include "battle/map/map.h"
#include "combatants/heroes/hero_data.h"
#include "foundation/data/equipment_values.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/save/game_setup.h"
#include "screens/hud/hero_ui_element.h"
#include "screens/hud/hero_ui_skill_element.h"

namespace tg {

void HeroManager::Describe(Fields& fields) {
  fields.Required("elementSource", elementSource);
  fields.Required("elementParent", elementParent);
  fields.Required("elementSkillSource", elementSkillSource);
  fields.Required("elementSkillParent", elementSkillParent);
}

void HeroManager::OnCreate() { EquipmentValues::Load(); }

void HeroManager::Init() {
  for (const HeroID id : GameSetup::HeroesUsed()) {
    const HeroDatabase& record = ResourcesData::Instance().GetHeroDatabase(id);
    // Made inactive, so that its position and record are in place before it is activated.
    Object& hero = record.SkinCurrent().source->InstantiateInactive();
    // The hero is not in the list yet, so the size is its index: the first gets point 0, the
    // second point 1.
    hero.SetPosition(Map::GetHeroPoint(heroes.size()));
    hero.Require<Hero_Data>()->database = &record;
    hero.SetActive(true);
    // Must follow the activation, since Init reaches only active parts. The interface elements
    // come after it and so are set up with a hero whose life has begun.
    hero.Require<ObjectManager>()->Init();
    heroes.emplace_back(&hero);
    elementSource->Instantiate(elementParent).Require<HeroUIElement>()->Setup(hero);
    elementSkillSource->Instantiate(elementSkillParent).Require<HeroUISkillElement>()->Setup(hero);
  }
}

}  // namespace tg
