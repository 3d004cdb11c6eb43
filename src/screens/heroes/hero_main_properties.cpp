/*
 * Shows the selected hero with its pet, figures and prices, and offers the buttons that fit its
 * state. Setup stores the hero's address and redraws everything from it; the button methods then
 * act on that same hero. They do not redraw the panel themselves: the events subscribed in OnStart
 * call Setup again with the stored hero.
 */
#include "screens/heroes/hero_main_properties.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_purchaser.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/text.h"
#include "screens/boards/hero_level_display.h"
#include "screens/heroes/popup_replace_hero.h"

namespace tg {
namespace {

// Select adds a hero while the team has fewer than this: with two in the team a third joins at
// once, but a fourth opens the replacement popup.
constexpr int kTeamSize = 3;

}  // namespace

void HeroMainProperties::Describe(Fields& fields) {
  fields.Required("heroRen", heroRen);
  fields.Required("petRen", petRen);
  fields.Required("damageText", damageText);
  fields.Required("hpText", hpText);
  fields.Required("heroNameText", heroNameText);
  fields.Required("priceUpgradeText", priceUpgradeText);
  fields.Required("priceUnlockText", priceUnlockText);
  fields.Required("levelDisplay", levelDisplay);
  fields.Required("buttonUnlock", buttonUnlock);
  fields.Required("buttonUpgrade", buttonUpgrade);
  fields.Required("buttonSelect", buttonSelect);
  fields.Required("buttonRemove", buttonRemove);
  fields.Required("maxUpgradeObj", maxUpgradeObj);
  fields.Required("popupReplaceHero", popupReplaceHero);
  fields.Action("Unlock", this, &HeroMainProperties::Unlock);
  fields.Action("Upgrade", this, &HeroMainProperties::Upgrade);
  fields.Action("Select", this, &HeroMainProperties::Select);
  fields.Action("Remove", this, &HeroMainProperties::Remove);
}

void HeroMainProperties::OnStart() {
  // The handlers dereference the stored hero, so without one nothing is subscribed. Setup has to
  // have run by then for the panel to follow changes.
  if (!database) return;
  for (const EventID id :
       {EventID::LevelHeroChanged, EventID::SkinHeroChanged, EventID::HeroUnlocked,
        EventID::HeroesUsedChanged, EventID::PetsUsedChanged, EventID::CrystalChanged,
        EventID::GemChanged}) {
    EventDispatcher::AddEvent(id, this, [this] { Setup(*database); });
  }
}

void HeroMainProperties::Setup(const HeroDatabase& hero) {
  database = &hero;
  const PetDatabase* pet = hero.PetEquipped();
  heroRen->SetTemplate(hero.SkinCurrent().previewSource);
  // A missing pet is passed on as null rather than skipped, since the preview may still hold the
  // pet of the hero shown before.
  petRen->SetTemplate(pet ? pet->preview : nullptr);
  heroNameText->SetText(hero.heroName);
  levelDisplay->Setup(hero.Level(), hero.Exp().current, hero.Exp().needed);
  const auto data = hero.GetData();
  damageText->SetText(fmt::format("{:g}", data->damage));
  hpText->SetText(fmt::format("{:g}", data->maxHp));
  priceUpgradeText->SetText(GamePurchaser::GemPrice(hero.PriceUpgrade()));
  priceUnlockText->SetText(GamePurchaser::CrystalPrice(hero.priceUnlock));

  // A locked hero gets just the unlock button. An unlocked one gets either upgrade or the maximum
  // sign, and either select or remove.
  const bool unlocked = hero.Unlocked();
  buttonUnlock->SetActive(!unlocked);
  buttonUpgrade->SetActive(unlocked && !hero.IsMaxLevel());
  maxUpgradeObj->SetActive(unlocked && hero.IsMaxLevel());
  buttonSelect->SetActive(unlocked && !hero.Used());
  buttonRemove->SetActive(unlocked && hero.Used());
}

void HeroMainProperties::Unlock() {
  // The unlocking sits in the callback, so it happens only if UseCrystal runs it.
  GamePurchaser::UseCrystal(database->priceUnlock, [this] {
    database->Unlock();
    AudioManager::PlaySoundStatic("unlock");
  });
}

void HeroMainProperties::Upgrade() {
  // The price is read before the level changes. The callback then raises the level by one and
  // resets the experience, so progress towards the old level is not carried over.
  GamePurchaser::UseGem(database->PriceUpgrade(), [this] {
    database->SetLevel(database->Level() + 1);
    database->ResetExp();
    AudioManager::PlaySoundStatic("upgrade");
  });
}

void HeroMainProperties::Select() {
  // A full team is left untouched here; the popup receives the hero, and neither the list nor the
  // sound is used.
  if (std::ssize(GameDatas::HeroesUsed()) >= kTeamSize) return popupReplaceHero->Setup(*database);
  GameDatas::AddHeroToListUsed(database->heroID);
  AudioManager::PlaySoundStatic("select");
}

void HeroMainProperties::Remove() {
  GameDatas::RemoveHeroFromListUsed(database->heroID);
  AudioManager::PlaySoundStatic("remove");
}

}  // namespace tg
