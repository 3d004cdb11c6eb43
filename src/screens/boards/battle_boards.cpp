/*
 * Runs the boards that open over a battle: pause, the warning of a priority enemy, and the picture
 * story. The story is one routine, IEAction, which waits on each page for a tap or a time limit.
 * Taps do no more than set `ignore`; the routine reads it and lets SetStep decide what happens.
 */
#include "screens/boards/battle_boards.h"

#include "battle/controller/game_play_controller.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/save/game_setup.h"
#include "platform/animation/animator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/menu/board_select_stage.h"
#include "screens/settings/board_settings.h"

namespace tg {
namespace {

constexpr int kPages = 4;
constexpr float kCoverSeconds = 3.5, kPageSeconds = 60;

}  // namespace

void BoardEndGame::Describe(Fields& fields) {
  fields.Action("PlayAgain", this, &BoardEndGame::PlayAgain);
  fields.Action("Quit", this, &BoardEndGame::Quit);
}

void BoardPause::Describe(Fields& fields) {
  BoardEndGame::Describe(fields);
  fields.Required("stageText", stageText);
  fields.Required("soundSlider", soundSlider);
  fields.Required("musicSlider", musicSlider);
}

void BoardPause::OnStart() {
  BindVolumeSliders(*this, *soundSlider, *musicSlider);
  stageText->SetText(
      fmt::format("{} {}", LanguageManager::GetText("stage"), GameSetup::StageSelected()));
}

void BoardNoticePriorityEnemy::Describe(Fields& fields) {
  fields.Required("enemyDisplay", enemyDisplay);
}

void BoardNoticePriorityEnemy::Setup(const EnemyDatabase& database) {
  enemyDisplay->Setup(&database);
}

void BoardStory::Describe(Fields& fields) { fields.Action("Skip", this, &BoardStory::Skip); }

Routine BoardStory::IEAction() {
  step = 0;
  co_await RealSeconds(kCoverSeconds);
  // SetStep may leave `step` as it was, and then the same page gets another round with a fresh
  // wait. After page 4, SetStep(5) ends the loop.
  for (SetStep(1); step <= kPages; SetStep(step + 1)) {
    // Drops a tap made during the cover or used up by the last round.
    ignore = false;
    const double due = Clock::Now(Time::real) + kPageSeconds;
    co_await Until([this, due] { return ignore || Clock::Now(Time::real) >= due; });
  }
  GamePlay_Controller::Instance()->CloseBoard(Owner().Name());
}

void BoardStory::SetStep(int value) {
  Animator& anim = *Require<Animator>();
  // On page 2 at normalizedTime 0.4, SetStep(3) jumps to the end of page_2 and leaves `step` at 2.
  // From the cover `step` is 0, so there is no page to finish.
  if (step > 0 && value > step && anim.Current().normalizedTime < 1) {
    return anim.Play(fmt::format("page_{}", step), 0, 1);
  }
  step = value;
  if (step > kPages) return;
  anim.Play(fmt::format("page_{}", step));
  AudioManager::PlaySoundStatic("page_turn");
}

}  // namespace tg
