/*
 * Tells the player things through toasts, a yes-or-no popup and a flying ghost. A toast plays its
 * sound and takes its row from the pool in `textStruct`. A question is opened through `Popup_UIs`
 * first and then given its text and callback, which `Agree` uses up.
 */
#include "foundation/ui/game_layout.h"

#include "battle/movement/target_movement.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

namespace tg {

void TextPopNotification::Describe(Fields& fields) { fields.Required("noticeText", noticeText); }

void TextPopNotification::Setup(std::string text) { noticeText->SetText(std::move(text)); }

void PopupConfirm::Describe(Fields& fields) {
  fields.Required("descriptionText", descriptionText);
  fields.Action("Agree", this, &PopupConfirm::Agree);
  fields.Action("Ignore", this, &PopupConfirm::Ignore);
}

void PopupConfirm::Setup(std::string text, std::function<void()> onAgree) {
  descriptionText->SetText(std::move(text));
  callback = std::move(onAgree);
}

// Hides the popup and empties `callback` before the call, so that the callback may itself open the
// same popup with a new question: hiding or clearing afterwards would undo that one. A null
// callback is skipped.
void PopupConfirm::Agree() {
  Owner().SetActive(false);
  if (const auto agreed = std::exchange(callback, nullptr)) agreed();
}

void GameLayout::Describe(Fields& fields) {
  fields.Required("processObj", processObj);
  fields.Required("textStruct", textStruct);
  fields.Required("ghost", ghost);
}

void GameLayout::OnFrame() {
  // The game plays on and keeps trying, but a player who goes on unaware would lose what follows.
  const bool failing = PerRun<Preferences>().IsFailing();
  // Only the change to failing counts: frames that read false, true, true, false, true give a
  // toast at the second and the fifth.
  if (failing && !saveFailing) PopRefusal(ToLanguage("save_failing"));
  saveFailing = failing;
}

void GameLayout::PopConfirm(std::string text, std::function<void()> callback) {
  PopupConfirm* popup = Popup_UIs::OpenPopup<PopupConfirm>("PopupConfirm");
  if (!popup) Fail("the scene has no PopupConfirm");
  popup->Setup(std::move(text), std::move(callback));
}

void GameLayout::Pop(std::string text, std::string_view sound) {
  AudioManager::PlaySoundStatic(sound);
  textStruct.GetObject().Setup(std::move(text));
}

void GameLayout::Hint(const Object& from, Object& to) {
  ghost->SetActive(true);
  ghost->SetPosition(from.Position());
  for (ParticleSystem* particles : ghost->AllInChildren<ParticleSystem>()) particles->Play();
  // Given as a function, so that each call reads where the goal is then, even if it has moved.
  ghost->Require<TargetMovement>()->SetTarget(
      [goal = Handle<Object>(&to)] { return goal->Position(); });
}

}  // namespace tg
