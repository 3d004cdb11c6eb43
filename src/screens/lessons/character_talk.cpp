/*
 * Types speech into a bubble while the game stands still. Show stops the time and starts the
 * typing; Next then completes the text if it is still being typed, and otherwise hides the bubble
 * and lets time run. IEAction only watches `active`, so whoever awaits it goes on after the
 * closing tap.
 */
#include "screens/lessons/character_talk.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/time/time_game.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace tg {

void TextRuner::Describe(Fields& fields) { fields.Optional("timeJump", timeJump); }

void TextRuner::SetText(std::string text, std::function<void()> whenComplete) {
  // Counts characters, not bytes: in UTF-8 the bytes that continue a character start with the bits
  // 10, so a two-byte "é" counts once.
  const int letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
  Require<Text>()->SetText(std::move(text));
  callBack = std::move(whenComplete);
  Restart(IEAction(letters));
}

// Typing that runs to its end finishes here too, so the callback runs either way.
void TextRuner::Ignore() {
  StopRoutines();
  Require<Text>()->visible = std::numeric_limits<int>::max();
  activate = false;
  if (callBack) callBack();
}

Routine TextRuner::IEAction(int letters) {
  activate = true;
  for (int shown = 1; shown <= letters; ++shown) {
    Require<Text>()->visible = shown;
    AudioManager::PlaySoundStatic("key_board");
    // Real time, as Show has stopped game time.
    co_await RealSeconds(timeJump);
  }
  Ignore();
}

void CharacterTalk::Describe(Fields& fields) { fields.Action("Next", this, &CharacterTalk::Next); }

RoutineHandle CharacterTalk::Action(std::string text) {
  Owner().SetActive(true);
  return StartRoutine(IEAction(std::move(text)));
}

void CharacterTalk::Show(std::string text) {
  Owner().SetActive(true);
  TimeGame::SetTimeTutorial(0);
  Require<Animator>()->Play("show");
  active = true;
  Owner().RequireInChildren<TextRuner>()->SetText(std::move(text));
}

void CharacterTalk::Next() {
  if (!active) return;
  TextRuner& textRuner = *Owner().RequireInChildren<TextRuner>();
  if (textRuner.activate) return textRuner.Ignore();
  Require<Animator>()->Play("hide");
  TimeGame::SetTimeTutorial(1);
  active = false;
}

Routine CharacterTalk::IEAction(std::string text) {
  Show(std::move(text));
  co_await Until([this] { return !active; });
}

}  // namespace tg
