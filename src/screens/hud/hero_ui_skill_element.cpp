/*
 * Counts the charges of a hero's skill, hands out the drag that aims it, and reloads. The callback
 * given to the drag takes off one charge; IEAction, waiting for the count to fall below its
 * maximum, then drains the bar and adds one back. Changes go through SetCount, which keeps the
 * text and icon in step with the count.
 */
#include "screens/hud/hero_ui_skill_element.h"

#include "battle/dragdrop/order_drags.h"
#include "battle/map/scene_object_manager.h"
#include "combatants/heroes/hero_skill.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/ui/custom_image.h"
#include "platform/ui/text.h"
#include "screens/hud/reload_look.h"

namespace tg {

void HeroUISkillElement::Describe(Fields& fields) {
  GetObjectItem::Describe(fields);
  fields.Required("countText", countText);
  fields.Required("loadBar", loadBar);
  fields.Required("icon", icon);
  fields.Required("countObj", countObj);
}

void HeroUISkillElement::Setup(Object& hero) {
  if (data) data->onHpChanged.Remove(this);
  data = hero.Require<Hero_Data>();
  // Readiness depends on the hero being alive as well as on charges, so a change of health redraws
  // the icon too.
  data->onHpChanged.Add(this, [this](float, float) { ShowUsable(*icon, IsReady()); });
  icon->SetSprite(data->database->texture.MainSkill());
  Restart(IEAction());
}

Object* HeroUISkillElement::CreateObject() {
  if (!IsReady()) return nullptr;
  Object* drag = SceneObjectManager::GetObject("HeroSkillDrag");
  // Making the drag does not itself lower the count; that is left to the callback.
  drag->Require<HeroSkillDrag>()->SetTarget(*data->Require<Hero_Skill>(),
                                            [this] { SetCount(count - 1); });
  return drag;
}

bool HeroUISkillElement::IsReady() const { return count > 0 && data->IsLife(); }

Object* HeroUISkillElement::Current() const { return data ? &data->Owner() : nullptr; }

Routine HeroUISkillElement::IEAction() {
  const int most = data->Record().maxSkill;
  countObj->SetActive(most > 1);
  SetCount(most);
  loadBar->fill = 0;
  while (true) {
    co_await Until([this, most] { return count < most; });
    // From 0 charges out of 2 the bar drains twice, giving 1 and then 2.
    co_await IEDrain(loadBar, data->Record().timeLoadSkill);
    SetCount(count + 1);
    // The sound marks the step from no charge to one. Further charges, or a hero who is down, stay
    // silent.
    if (count == 1 && IsReady()) AudioManager::PlaySoundStatic("skill_ready");
  }
}

void HeroUISkillElement::SetCount(int value) {
  count = value;
  countText->SetText(std::to_string(count));
  ShowUsable(*icon, IsReady());
}

}  // namespace tg
