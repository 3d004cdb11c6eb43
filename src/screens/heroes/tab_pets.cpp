/*
 * Lists the pets, and unlocks, upgrades or equips the one that is selected. A tap on a row goes up
 * to TabPets::SelectElement, which moves the highlight and redraws the panel, prices and buttons.
 * The button actions change records without redrawing anything themselves: rows and page redraw on
 * the events in kPetEvents, and the page also when a balance changes.
 */
#include "screens/heroes/tab_pets.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_purchaser.h"
#include "foundation/ui/custom_image.h"
#include "foundation/ui/game_layout.h"
#include "platform/ui/text.h"
#include "screens/heroes/board_hero.h"
#include "screens/heroes/pet_properties.h"

namespace tg {
namespace {

// Shared by the rows and the page, so that both follow the same changes.
constexpr EventID kPetEvents[] = {EventID::PetUnlocked, EventID::LevelPetChanged,
                                  EventID::PetsUsedChanged};

}  // namespace

void PetElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("heroEquippedIcon", heroEquippedIcon);
  fields.Required("levelText", levelText);
  fields.Required("selectionObj", selectionObj);
  fields.Required("selectedObj", selectedObj);
  fields.Required("levelObj", levelObj);
  fields.Action("Select", this, &PetElement::Select);
}

void PetElement::OnStart() {
  // The handler reads database when the event fires, so Setup must have given the row its pet by
  // then.
  for (const EventID id : kPetEvents)
    EventDispatcher::AddEvent(id, this, [this] { Setup(*database); });
}

void PetElement::Setup(const PetDatabase& pet) {
  database = &pet;
  icon->SetSprite(pet.texture.icon);
  icon->SetGrayScale(pet.Unlocked() ? 0 : 1);
  levelText->SetText(std::to_string(pet.Level()));
  levelObj->SetActive(pet.Unlocked());
  selectedObj->SetActive(pet.Equipped());
  // Without a hero there is no avatar to look up, so the icon keeps its last sprite.
  if (!pet.Equipped()) return;
  const HeroDatabase& hero = ResourcesData::Instance().GetHeroDatabase(pet.HeroEquipped());
  heroEquippedIcon->SetSprite(hero.SkinCurrent().avatar);
}

void PetElement::Select() { Owner().RequireInParents<TabPets>()->SelectElement(*this); }

void TabPets::Describe(Fields& fields) {
  fields.Required("petStruct", petStruct);
  fields.Required("properties", properties);
  fields.Required("priceText", priceText);
  fields.Required("priceUpradeText", priceUpradeText);
  fields.Required("buttonUnlock", buttonUnlock);
  fields.Required("buttonSelect", buttonSelect);
  fields.Required("buttonRemove", buttonRemove);
  fields.Required("buttonUpgrade", buttonUpgrade);
  fields.Action("Unlock", this, &TabPets::Unlock);
  fields.Action("Select", this, &TabPets::Select);
  fields.Action("Remove", this, &TabPets::Remove);
  fields.Action("Upgrade", this, &TabPets::Upgrade);
}

void TabPets::OnStart() {
  // Comes before the subscriptions because it selects a pet, and Setup reads that selection
  // through Pet().
  GeneratePets();
  for (const EventID id : kPetEvents) EventDispatcher::AddEvent(id, this, [this] { Setup(); });
  // The prices turn red while the balance falls short.
  for (const EventID id : {EventID::CrystalChanged, EventID::GemChanged})
    EventDispatcher::AddEvent(id, this, [this] { Setup(); });
}

void TabPets::GeneratePets() {
  petStruct.Clear();
  for (const PetDatabase* pet : ResourcesData::Instance().PetDatabases()) {
    PetElement& row = petStruct.GetObject();
    row.Owner().SetName(NameOf(pet->petID));
    row.Setup(*pet);
    // The first pet is selected by default; later rows find current already set.
    if (!current) SelectElement(row);
  }
}

void TabPets::SelectElement(PetElement& element) {
  // The old highlight goes off before the new one goes on, so a second tap on the selected row
  // leaves it lit.
  if (current) current->Selection(false);
  element.Selection(true);
  current = &element;
  Setup();
}

void TabPets::Setup() {
  const PetDatabase& pet = Pet();
  properties->Setup(pet);
  priceText->SetText(GamePurchaser::CrystalPrice(pet.price));
  priceUpradeText->SetText(GamePurchaser::GemPrice(pet.PriceUpgrade()));
  const bool unlocked = pet.Unlocked();
  // A locked pet offers only the unlock button. An unlocked one offers either select or remove,
  // and upgrade until it reaches the highest level.
  buttonUnlock->SetActive(!unlocked);
  buttonSelect->SetActive(unlocked && !pet.Equipped());
  buttonRemove->SetActive(unlocked && pet.Equipped());
  buttonUpgrade->SetActive(unlocked && !pet.IsMaxLevel());
}

void TabPets::Unlock() {
  // The price is read at the tap, while the callback looks up Pet() again when it runs.
  GamePurchaser::UseCrystal(Pet().price, [this] {
    Pet().Unlock();
    AudioManager::PlaySoundStatic("unlock");
  });
}

void TabPets::Select() {
  const HeroDatabase* hero = Owner().RequireInParents<BoardHero>()->Hero();
  if (!hero) return;
  if (!hero->Unlocked())
    return GameLayout::Instance()->PopRefusal(ToLanguage("notice_unlock_hero"));
  // The hero's former pet is released first, so that the two pets do not both name this hero.
  if (const PetDatabase* before = hero->PetEquipped()) before->SetHeroEquipped(HeroID::none);
  Pet().SetHeroEquipped(hero->heroID);
  AudioManager::PlaySoundStatic("select");
}

void TabPets::Remove() {
  Pet().SetHeroEquipped(HeroID::none);
  AudioManager::PlaySoundStatic("remove");
}

void TabPets::Upgrade() {
  // A pet at level 3 is set to level 4. The upper limit is kept by Setup, which hides the button
  // at the highest level.
  GamePurchaser::UseGem(Pet().PriceUpgrade(), [this] {
    Pet().SetLevel(Pet().Level() + 1);
    AudioManager::PlaySoundStatic("upgrade");
  });
}

}  // namespace tg
