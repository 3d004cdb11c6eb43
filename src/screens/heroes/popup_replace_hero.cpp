/*
 * Swaps a member of the team for an incoming hero. Setup opens the popup, remembers the newcomer
 * and deals the team out to the elements; a tap on an element goes up to SelectElement, which
 * makes the swap and closes the popup. Setup has to come first, because SelectElement reads the
 * hero that it stored.
 */
#include "screens/heroes/popup_replace_hero.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/save/game_datas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void HeroReplaceElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("levelText", levelText);
  fields.Action("Select", this, &HeroReplaceElement::Select);
}

void HeroReplaceElement::Setup(const HeroDatabase& hero) {
  database = &hero;
  icon->SetSprite(hero.SkinCurrent().avatar);
  levelText->SetText(std::to_string(hero.Level()));
}

void HeroReplaceElement::Select() {
  Owner().RequireInParents<PopupReplaceHero>()->SelectElement(*this);
}

void PopupReplaceHero::Setup(const HeroDatabase& incoming) {
  Owner().SetActive(true);
  database = &incoming;
  const auto elements = Owner().AllInChildren<HeroReplaceElement>();
  const std::vector<HeroID> team = GameDatas::HeroesUsed();
  // Stops at the shorter of the two lists, so elements beyond the team are left as they were.
  for (size_t i = 0; i < team.size() && i < elements.size(); ++i) {
    elements[i]->Setup(ResourcesData::Instance().GetHeroDatabase(team[i]));
  }
}

void PopupReplaceHero::SelectElement(const HeroReplaceElement& element) {
  // Removing first keeps the team from being one over its size between the two calls.
  GameDatas::RemoveHeroFromListUsed(element.Database().heroID);
  GameDatas::AddHeroToListUsed(database->heroID);
  AudioManager::PlaySoundStatic("select");
  Owner().SetActive(false);
}

}  // namespace tg
