/*
 * Shows how a battle ended and what experience its heroes gained. Victory and defeat hand the
 * player's choice, to play again or leave, to a continuation given in Setup, which gets it as a
 * step to run. The hero board makes one element for each gain, and each element runs its own
 * routine that fills the bar level by level.
 */
#include "screens/boards/end_boards.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "screens/boards/hero_level_display.h"
#include "screens/boards/stars.h"

namespace tg {
namespace {

constexpr int kFramesPerLevel = 50;

}  // namespace

void BoardOutcome::Describe(Fields& fields) {
  fields.Action("PlayAgain", this, &BoardOutcome::PlayAgain);
  fields.Action("Quit", this, &BoardOutcome::Quit);
}

void BoardOutcome::PlayAgain() { GoOn(LoadingManager::Reload); }

void BoardOutcome::Quit() {
  GoOn([] { LoadingManager::LoadScene(SceneName::Menu); });
}

// Only once, or two fingers on the two buttons would earn the experience twice.
void BoardOutcome::GoOn(std::function<void()> next) {
  // Without a continuation `next` is dropped, so the buttons do nothing before Setup.
  if (const Continuation first = std::exchange(onContinue, nullptr)) first(std::move(next));
}

void BoardVictory::Describe(Fields& fields) {
  BoardOutcome::Describe(fields);
  fields.Required("rewardList", rewardList);
  fields.Required("starPoping", starPoping);
  fields.Required("stageMissions", stageMissions);
  fields.Action("PopStar", this, &BoardVictory::PopStar);
}

void BoardVictory::Setup(int stars, Continuation continuation, const std::vector<Gift>& gifts) {
  star = stars;
  onContinue = std::move(continuation);
  rewardList->Setup(gifts);
  // The row starts empty; PopStar fills it later from `star`, so Setup must come first.
  starPoping->Init();
  stageMissions->Setup(stars);
}

void BoardVictory::PopStar() { starPoping->SetStar(star); }

void BoardDefeat::Describe(Fields& fields) {
  BoardOutcome::Describe(fields);
  fields.Required("suggestionText", suggestionText);
}

void BoardDefeat::OnBegin() { suggestionText->SetText(RandomTip()); }

void HeroExpElement::Describe(Fields& fields) {
  fields.Required("ren", ren);
  fields.Required("nameText", nameText);
  fields.Required("levelDisplay", levelDisplay);
}

void HeroExpElement::Setup(const HeroExpGain& gain) {
  ren->SetTemplate(gain.database->SkinCurrent().previewSource);
  nameText->SetText(gain.database->heroName);
  Restart(IEAction(gain));
}

// Takes the gain by value, because the routine goes on after Setup has returned and the caller's
// reference may be gone.
Routine HeroExpElement::IEAction(HeroExpGain gain) {
  const HeroDatabase& hero = *gain.database;
  const auto showNow = [&] {
    levelDisplay->Setup(hero.Level(), hero.Exp().current, hero.Exp().needed);
  };
  // A hero who was at the top before the battle has no bar to fill.
  if (gain.levelOld >= HeroDatabase::LevelMax()) co_return showNow();

  levelDisplay->Setup(gain.levelOld, gain.expOld, HeroDatabase::GetExpMax(gain.levelOld));
  co_await RealSeconds(1);
  int from = gain.expOld;
  // From level 3 with 40 to level 5, this fills level 3 from 40 and level 4 from 0, and the line
  // after the loop fills level 5 up to the current experience. If the level is unchanged, the loop
  // is skipped and `from` is still the old experience.
  for (int level = gain.levelOld; level < hero.Level(); ++level) {
    co_await IEFill(level, std::exchange(from, 0), HeroDatabase::GetExpMax(level));
    AudioManager::PlaySoundStatic("upgrade");
  }
  if (!hero.IsMaxLevel()) co_await IEFill(hero.Level(), from, hero.Exp().current);
  showNow();
}

Routine HeroExpElement::IEFill(int level, int from, int to) {
  const int needed = HeroDatabase::GetExpMax(level);
  for (int shown = from; shown < to;) {
    // The last step is cut to land on `to`: with 1000 needed a step is 20, and 990 goes to 1000,
    // not 1010.
    shown = std::min(to, shown + needed / kFramesPerLevel);
    levelDisplay->Setup(level, shown, needed);
    co_await NextFrame();
  }
}

void BoardHeroExp::Describe(Fields& fields) {
  fields.Required("heroStruct", heroStruct);
  fields.Required("panel", panel);
  fields.Optional("least", least);
  fields.Optional("edge", edge);
  fields.Action("Continue", this, &BoardHeroExp::Continue);
}

void BoardHeroExp::Setup(const std::vector<HeroExpGain>& datas, std::function<void()> next) {
  onContinue = std::move(next);
  heroStruct.Clear();
  for (const HeroExpGain& gain : datas) heroStruct.GetObject().Setup(gain);
  FitPanel();
}

void BoardHeroExp::FitPanel() {
  // Measured once, since the panel's width is overwritten below and a second call would take the
  // shrunken width for the limit.
  if (widest <= 0) widest = panel->size.x;
  // The row's width is read next, so the new elements must be laid out first.
  LayOut(*heroStruct.parent);
  const Rect* row = heroStruct.parent->Get<Rect>();
  const float wanted = row ? row->size.x + 2 * edge : widest;
  // The inner min keeps the lower bound from passing the upper, which std::clamp requires. With
  // `least` 400, `edge` 80 and `widest` 900, a row of 500 gives 660, one of 100 gives 400 and one
  // of 1000 gives 900.
  panel->size.x = std::clamp(wanted, std::min(least, widest), widest);
}

void BoardHeroExp::Continue() {
  if (onContinue) onContinue();
}

void EndGameAnimate::Describe(Fields& fields) {
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
}

}  // namespace tg
