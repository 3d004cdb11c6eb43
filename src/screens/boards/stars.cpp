/*
 * Draws the stars won in a stage and the missions they stand for. StarPoping drives the Star on
 * its own object, raising the count by one at each wait, while StageMissions fills its rows at
 * once.
 */
#include "screens/boards/stars.h"

#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_setup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr int kMissions = 3;

}  // namespace

void Star::Describe(Fields& fields) {
  fields.Required("stars", stars);
  fields.Required("starSprites", starSprites);
}

void Star::SetStar(int value, GameLevel gameLevel) {
  for (int i = 0; i < std::ssize(stars); ++i) {
    // The difficulty is the index, so its value must lie from 0 to 2.
    stars[i]->SetSprite(starSprites[static_cast<int>(gameLevel)]);
    stars[i]->Owner().SetActive(i < value);
  }
}

Routine StarPoping::IEAction(int value) {
  // Clears the stars of an earlier run; with a value of 0 the row stays empty.
  Show(0);
  for (int shown = 1; shown <= value; ++shown) {
    Show(shown);
    co_await RealSeconds(kPopSeconds);
  }
}

void StarPoping::Show(int value) { Require<Star>()->SetStar(value, GameSetup::GetGameLevel()); }

void StageMissionElement::Describe(Fields& fields) {
  fields.Required("describeText", describeText);
  fields.Required("checkObj", checkObj);
}

void StageMissionElement::Setup(std::string describe, bool met) {
  describeText->SetText(std::move(describe));
  checkObj->SetActive(met);
}

void StageMissions::Setup(int stars) {
  // Rows count down from mission 3. With 2 stars, missions 3 and 2 are met (2 > 0, 2 > 1) and
  // mission 1 is not (2 > 2 fails).
  int mission = kMissions;
  for (StageMissionElement* row : Owner().AllInChildren<StageMissionElement>()) {
    const std::string text = ToLanguage(fmt::format("stage_mission_{}", mission));
    row->Setup(Format(text, GameSetup::GetLostAliveForStageMission(mission)),
               stars > kMissions - mission);
    --mission;
  }
}

}  // namespace tg
