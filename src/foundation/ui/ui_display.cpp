/*
 * Keeps labels in step with the saved numbers. The base class draws once at the start and again at
 * each post of `eventID`; each subclass's `Setup` reads its value and hands it to `Show`.
 */
#include "foundation/ui/ui_display.h"

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace tg {

void UIDisplay::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("eventID", eventID);
  fields.Optional("anim", anim);
}

void UIDisplay::OnStart() {
  Setup();
  EventDispatcher::AddEvent(eventID, this, [this] { Setup(); });
}

void UIDisplay::Show(std::string value) {
  text->SetText(std::move(value));
  // The text is written even if there is no live animator to play.
  if (anim && anim->IsLive()) anim->Play("poc");
}

void CrystalDisplay::Setup() { Show(std::to_string(GameDatas::Crystal())); }

void GemDisplay::Setup() { Show(std::to_string(GameDatas::Gem())); }

void StarDisplay::Describe(Fields& fields) {
  // The base's fields must be described too, or the label would have no text or event.
  UIDisplay::Describe(fields);
  fields.Required("gameLevel", gameLevel);
}

void StarDisplay::Setup() {
  Show(fmt::format("{}/{}", GameDatas::GetStars(gameLevel), GameDatas::GetStarsTotal(gameLevel)));
}

}  // namespace tg
