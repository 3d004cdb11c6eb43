/*
 * Fills the panel of one pet: PetProperties::Setup writes the icon, name and numbers, then hands
 * the same record to the PetSkillElement rows below it. Nothing here listens for changes, so the
 * caller has to run Setup again once the pet has changed.
 */
#include "screens/heroes/pet_properties.h"

#include "foundation/data/pet_database.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void PetSkillElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("nameText", nameText);
  fields.Required("descriptionText", descriptionText);
}

void PetSkillElement::Setup(const PetDatabase& pet) {
  // Skill numbers start at 1 but the sprite list at 0: the first sibling has index 0, shows skill
  // 1 and takes skills.at(0).
  const int skill = Owner().SiblingIndex() + 1;
  icon->SetSprite(pet.texture.skills.at(skill - 1));
  nameText->SetText(pet.GetSkillName(skill));
  descriptionText->SetText(pet.GetSkillDescription(skill));
}

void PetProperties::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("nameText", nameText);
  fields.Required("levelText", levelText);
  fields.Required("hpText", hpText);
  fields.Required("damageText", damageText);
}

void PetProperties::Setup(const PetDatabase& pet) {
  icon->SetSprite(pet.texture.icon);
  nameText->SetText(pet.petName);
  levelText->SetText(fmt::format("Lv. {}/{}", pet.Level(), PetDatabase::LevelMax()));
  const auto data = pet.GetData();
  damageText->SetText(fmt::format("{:g}", data->damage));
  hpText->SetText(fmt::format("{:g}", data->maxHp));
  for (PetSkillElement* skill : Owner().AllInChildren<PetSkillElement>()) skill->Setup(pet);
}

}  // namespace tg
