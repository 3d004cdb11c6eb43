/*
 * Shows a hero's skills, lets one be selected and spends hero points on it. HeroSkills::Setup
 * fills each row, selects one and shows the points; a click on a row reaches
 * HeroSkills::SelectElement, which sets the index that the description, the buttons, Upgrade and
 * ResetPoint use. The events from OnStart run Setup again for the stored hero. CanRaiseSkill
 * answers for the whole hero with the same test that Upgrade applies to one skill.
 */
#include "screens/heroes/hero_skills.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/ui/custom_image.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/text_icon.h"
#include "platform/ui/text.h"
#include "screens/tower_menus/level_node.h"

namespace tg {
namespace {

bool TakesPoint(const HeroDatabase& hero, int skill) {
  return hero.IsUnlockedSkill(skill) && !hero.IsMaxLevelSkill(skill);
}

}  // namespace

// Points alone are not enough: a hero with two points whose unlocked skills are all at their
// maximum yields false.
bool CanRaiseSkill(const HeroDatabase& hero) {
  if (!hero.Unlocked() || hero.HeroPoint() <= 0) return false;
  for (int skill = 1; skill <= HeroDatabase::kSkills; ++skill) {
    if (TakesPoint(hero, skill)) return true;
  }
  return false;
}

void HeroSkillElement::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("levelNode", levelNode);
  fields.Required("selection", selection);
  fields.Required("lockedNotice", lockedNotice);
  fields.Required("images", images);
  fields.Action("Select", this, &HeroSkillElement::Select);
}

void HeroSkillElement::Setup(const HeroDatabase& hero) {
  const int skill = SkillIndex();
  const bool unlocked = hero.IsUnlockedSkill(skill);
  // Skills are numbered from 1, so skill 1 reads index 0 here and in the list of required levels.
  image->SetSprite(hero.texture.skills.at(skill - 1));
  levelNode->SetLevel(hero.GetLevelSkill(skill));
  levelNode->Owner().SetActive(unlocked);
  lockedNotice->SetText(Format(ToLanguage("notice_unlocked_at_level"),
                               hero.levelRequireUnlockedSkills.at(skill - 1)));
  lockedNotice->Owner().SetActive(!unlocked);
  // Both settings are written for either state, so a row that was black while locked turns white
  // again once its skill is unlocked.
  for (CustomImage* tinted : images) {
    tinted->UseContrast(!unlocked);
    tinted->SetColor(unlocked ? kWhite : kBlack);
  }
}

void HeroSkillElement::Select() { Owner().RequireInParents<HeroSkills>()->SelectElement(*this); }

void HeroSkills::Describe(Fields& fields) {
  fields.Required("elements", elements);
  fields.Required("heroPointText", heroPointText);
  fields.Required("skillNameText", skillNameText);
  fields.Required("skillDescriptionText", skillDescriptionText);
  fields.Required("button", button);
  fields.Required("buttonUpgrade", buttonUpgrade);
  fields.Action("Upgrade", this, &HeroSkills::Upgrade);
  fields.Action("ResetPoint", this, &HeroSkills::ResetPoint);
}

void HeroSkills::OnStart() {
  // The handler dereferences the stored hero, so nothing is subscribed without one.
  if (!database) return;
  for (const EventID id : {EventID::LevelHeroChanged, EventID::LevelSkillHeroChanged}) {
    EventDispatcher::AddEvent(id, this, [this] { Setup(*database); });
  }
}

void HeroSkills::Setup(const HeroDatabase& hero) {
  // Must be compared before the pointer is overwritten. A redraw of the same hero keeps the
  // selected skill, and current is set by then because an earlier Setup selected a row; a
  // different hero starts at the last skill.
  const bool sameHero = database == &hero;
  database = &hero;
  for (HeroSkillElement* element : elements) element->Setup(hero);
  SelectElement(sameHero ? *current : *elements.at(HeroDatabase::kSkills - 1));
  heroPointText->SetText(std::to_string(hero.HeroPoint()));
}

void HeroSkills::SelectElement(HeroSkillElement& element) {
  if (current) current->Selection(false);
  element.Selection(true);
  current = &element;
  // The index has to be set before the two calls below, which read it.
  skillIndex = element.SkillIndex();
  ShowDescription();
  SetupState();
}

void HeroSkills::ShowDescription() {
  skillNameText->SetText(database->GetNameSkill(skillIndex));
  skillDescriptionText->SetText(database->GetDescriptionSkill(skillIndex));
}

void HeroSkills::SetupState() {
  button->SetActive(database->IsUnlockedSkill(skillIndex));
  buttonUpgrade->SetActive(!database->IsMaxLevelSkill(skillIndex));
}

void HeroSkills::Upgrade() {
  GameLayout& layout = *GameLayout::Instance();
  if (!database->Unlocked()) return layout.PopRefusal(ToLanguage("notice_unlock_hero"));
  if (database->HeroPoint() <= 0) {
    return layout.PopRefusal(
        Format(ToLanguage("notice_not_enough_hero_point"), TextIcon::heroPoint));
  }
  // A skill that is locked or at its maximum ends here without a message, unlike the two refusals
  // above.
  if (!TakesPoint(*database, skillIndex)) return;
  database->SetLevelSkill(skillIndex, database->GetLevelSkill(skillIndex) + 1);
  AudioManager::PlaySoundStatic("stone");
}

// Affects the selected skill only. The labels are not touched here; they are redrawn when Setup
// runs again.
void HeroSkills::ResetPoint() { database->SetLevelSkill(skillIndex, 0); }

}  // namespace tg
