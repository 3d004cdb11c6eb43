#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "foundation/data/tower_id.h"
#include "playtest/defence_plan.h"
#include "playtest/driver.h"

namespace tg {

class HeroUISkillElement;
class TowerHandleElement;

/// Plays the battle that is on the screen. It reads only what a player can see there, and acts only
/// by touch.
class Player {
 public:
  enum class Style {
    skilled,
    idle,  ///< Calls the first wave, and then watches.
  };
  enum class Result { victory, defeat, stuck };

  /// How a battle went. Only what the game accepted is counted.
  struct Outcome {
    Result result = Result::stuck;
    int stars = 0, lives = 0, wave = 0;
    double seconds = 0;
    std::set<TowerID> kinds;
    int towers = 0, upgrades = 0, branches = 0;
    /// The levels of branches bought, by kind and branch.
    std::map<std::pair<TowerID, int>, int> branchLevels;
    int heroMoves = 0, rallyMoves = 0, skills = 0;
    std::map<int, int> livesLost;  ///< By the wave on the counter when they went.
  };

  Player(Driver& driver, Style style, TowerChoices choices = {})
      : driver(driver), style(style), choices(std::move(choices)) {}

  /// Plays until the board of victory or defeat opens, and leaves that open.
  Outcome PlayBattle();
  /// Taps away what it is told, and does what the hand shows. Says whether there was any such
  /// thing.
  bool FollowLesson();

  /// Runs between its moves, for whoever is watching.
  std::function<void()> onTurn;

 private:
  void TakeTurn();
  void CallWave();

  /// Says whether it bought something.
  bool Buy(const DefencePlan& plan);
  void Confirm(const TowerHandleElement* button);

  void CastSkill(const HeroUISkillElement& button);
  void LeadHero(const Object& portrait, const Object& hero, const DefencePlan& plan);
  void LeadSquads(const DefencePlan& plan);
  void LeadRobots(const DefencePlan& plan);
  /// Drags from a unit, a portrait or a skill to a point of the field, if a finger can.
  bool Order(const Object& source, Vec2 point);
  /// Pans the map, if need be, until a point of it is on the screen and clear of the interface.
  bool Reveal(Vec2 point);
  /// Drags the map to bring a point as near to the middle of the screen as it will go.
  void LookAt(Vec2 point);

  Driver& driver;
  Style style;
  TowerChoices choices;
  Threats threats;
  Outcome outcome;
  bool started = false;
};

}  // namespace tg
