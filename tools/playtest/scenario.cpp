/*
 * Carries out playtest scripts line by line. Run splits a line into Words, takes the verb and
 * offers it to Play for input, Watch for waits and checks, and SetUp for changes made behind the
 * interface, until one accepts it. Each step takes its own arguments from the same Words, so the
 * order in which they are read is the syntax of the step. A failure anywhere below is caught in
 * Run and raised again with the place in the script.
 */
#include "playtest/scenario.h"

#include <iomanip>
#include <sstream>

#include "battle/combat/object_take_damage.h"
#include "battle/movement/enemy_motor.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/save/save_prefs.h"
#include "foundation/ui/board_uis.h"
#include "platform/base/log.h"
#include "platform/device/simulated_device.h"
#include "platform/input/pointers.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "playtest/named.h"
#include "playtest/player.h"
#include "playtest/progress.h"
#include "screens/lessons/game_play_tutorial_stage.h"

namespace tg {
namespace {

// The short wait is for an object to become tappable, the long one for the `until` step, which may
// span a battle.
constexpr double kPatience = 10, kLongPatience = 900;
constexpr float kPlacementRadius = 0.6f;

void ReportOverflowingTexts() {
  Scene::Root().ForEachInActiveChildren<Text>([](Text& label) {
    // An overflow is logged and does not stop the script, so one shot can report several texts.
    if (label.Overflows())
      Log::Error("'{}' does not fit {}", label.GetText(), label.Owner().Path());
  });
}

/// Puts a tower on the placement at a point, free of charge.
void SeatTower(Vec2 point, TowerID kind, int level, int branch) {
  for (TowerPlacement* placement : Scene::Root().AllInChildren<TowerPlacement>()) {
    // The first placement within the radius is taken, not the nearest: a point 0.5 from a centre
    // matches, one 0.7 away does not.
    if (glm::distance(Vec2(placement->Center()), point) > kPlacementRadius) continue;
    placement->Clean();
    placement->Build(ResourcesData::Instance().GetTowerDatabase(kind).GetTowerTemplate());
    // A tower on a branch starts at level 1 of it; with branch 0 the branch level is 0 as well.
    return placement->data->SetLevel(level, branch, branch > 0 ? 1 : 0);
  }
  Fail("there is no placement there");
}

}  // namespace

Scenario::Words::Words(const std::string& line) {
  std::istringstream stream(line);
  // A word that starts with # ends the line, so `tap "Big Button" # open` gives two words. The
  // test sees the word without its quotes, so quoting does not keep a leading #.
  for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');)
    words.push_back(word);
}

const std::string& Scenario::Words::Take() {
  if (IsEmpty()) Fail("the line ends too soon");
  return words[next++];
}

float Scenario::Words::Number() { return Value(Node::Scalar(Take())).As<float>(); }

// Looks only at the characters, to choose between two readings of a step. `-1.5` counts as a
// number, `1e3` does not, and an object named `12` would be read as a coordinate. The test for an
// empty word is needed because a search in one finds no wrong character.
bool Scenario::Words::IsAtNumber() const {
  return !IsEmpty() && !words[next].empty() &&
         words[next].find_first_not_of("-.0123456789") == std::string::npos;
}

void Scenario::Run(std::istream& script, const std::string& name) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments are counted too, so the number matches the line in an editor.
    ++number;
    if (FrameTimes* timing = driver.Timing()) timing->during = fmt::format("{}:{}", name, number);
    try {
      Words words(line);
      if (words.IsEmpty()) continue;
      const std::string verb = words.Take();
      // A group that doesn't know the verb returns false before it takes any word, which lets the
      // next group start from the same arguments.
      if (!Play(verb, words) && !Watch(verb, words) && !SetUp(verb, words))
        Fail("there is no such step");
      // Leftover words are noticed only after the step has been carried out.
      if (!words.IsEmpty()) Fail("the line goes on too long");
    } catch (const Error& error) {
      Fail("{}:{}: {}: {}", name, number, line, error.what());
    }
  }
}

bool Scenario::Play(const std::string& verb, Words& words) {
  if (verb == "tap") {
    driver.Tap(Place(words));
  } else if (verb == "drag") {
    // The start is read in a statement of its own, so it comes first in the script. It stays a
    // fixed point even if the wait for the second place lets the first object move.
    const Vec2 from = Place(words);
    driver.Drag(from, Place(words));
  } else if (verb == "hold" || verb == "move" || verb == "release") {
    // A release takes no place and lifts the finger where it is. The finger stays down between
    // lines, so other steps can run between `hold` and `release`.
    const Vec2 point = verb == "release" ? Input::Position() : Place(words);
    Input::Queue({0, point,
                  verb == "hold"   ? Touch::Phase::down
                  : verb == "move" ? Touch::Phase::move
                                   : Touch::Phase::up});
    driver.Step(3);
  } else if (verb == "pinch") {
    const Vec2 centre = Place(words);
    driver.Pinch(centre, words.Number());
  } else if (verb == "key") {
    driver.Press(Named<Key>(words.Take()));
  } else if (verb == "type") {
    Input::QueueText(words.Take());
    driver.Step(2);
  } else if (verb == "play") {
    // Victory and defeat both pass; a script that cares which it was must check afterwards.
    if (Player(driver, Player::Style::skilled).PlayBattle().result == Player::Result::stuck)
      Fail("the battle never ended");
  } else if (verb == "follow") {
    Player player(driver, Player::Style::idle);
    if (!player.FollowLesson()) Fail("there is nothing to follow");
  } else if (verb == "restart") {
    driver.Restart();
  } else {
    return false;
  }
  return true;
}

bool Scenario::Watch(const std::string& verb, Words& words) {
  if (verb == "wait") {
    driver.Wait(words.Number());
  } else if (verb == "until") {
    // The condition is built once from the words and then asked repeatedly, while `expect` asks it
    // a single time without waiting.
    if (!driver.WaitUntil(Condition(words), kLongPatience)) Fail("that never came about");
  } else if (verb == "expect") {
    if (!Condition(words)()) Fail("that is not so");
  } else if (verb == "shot") {
    const std::string name = words.Take();
    // The step and the check for overflowing texts run even when there is no folder for pictures.
    driver.Step();
    ReportOverflowingTexts();
    if (!shots.empty()) driver.Screenshot(shots / (name + ".png"));
    ++pictures;
  } else {
    return false;
  }
  return true;
}

bool Scenario::SetUp(const std::string& verb, Words& words) {
  if (verb == "save") {
    const std::string key = words.Take();
    // Quotes are gone by now, so a quoted "3" is saved as a float just like a bare 3.
    words.IsAtNumber() ? SavePrefs::SetFloat(key, words.Number())
                       : SavePrefs::SetString(key, words.Take());
  } else if (verb == "scene") {
    GamePlay_Tutorial_Stage::CleanAll();
    Scene::LoadNow(words.Take());
    driver.Step();
    // The scene has had a step to open its boards, so a daily gift that would cover the screen can
    // be closed here. A scene may have no boards at all.
    if (Board_UIs* boards = Board_UIs::Instance();
        boards && boards->IsBoardOpening("BoardDailyGift"))
      boards->CloseBoard("BoardDailyGift");
  } else if (verb == "stage") {
    // Braces evaluate their parts from left to right, so the world is read before the stage
    // number. Parentheses would not promise that order for arguments.
    Stage stage{static_cast<int>(words.Number()), static_cast<int>(words.Number())};
    if (!words.IsEmpty()) stage.level = Named<GameLevel>(words.Take());
    EnterStage(stage);
    driver.Step();
  } else if (verb == "spawn") {
    const Template& source = Template::Named(words.Take());
    const Vec2 point{words.Number(), words.Number()};
    source.Instantiate().SetPosition(point);
  } else if (verb == "send") {
    Object& enemy = GamePlay_SpawnEnemies::Instance()->Send(Named<EnemyID>(words.Take()), 0, 0);
    Enemy_Motor& motor = *enemy.Require<Enemy_Motor>();
    // The enemy is sent first and then set on its own path again with the script's number, since
    // its motor exists only once it has been sent.
    motor.SetPath(*motor.GetDatas().path, 0, words.Number());
  } else if (verb == "wave") {
    GamePlay_SpawnEnemies::Instance()->SetWave(static_cast<int>(words.Number()));
  } else if (verb == "fell") {
    const std::string path = words.Take();
    const Object* victim = Driver::Find(path);
    if (!victim) Fail("there is no '{}'", path);
    victim->Require<Object_TakeDamage>()->Execution();
  } else if (verb == "tower") {
    const Vec2 point{words.Number(), words.Number()};
    const TowerID kind = Named<TowerID>(words.Take());
    const int level = static_cast<int>(words.Number());
    // The branch may be left out and is then 0.
    SeatTower(point, kind, level, words.IsAtNumber() ? static_cast<int>(words.Number()) : 0);
  } else if (verb == "size") {
    driver.Resize(words.Take());
    driver.Step(2);
  } else if (verb == "language") {
    LanguageManager::SetLanguage(words.Take());
  } else if (verb == "hours") {
    // Hours become whole minutes, so 1.5 passes 90 and 0.25 passes 15.
    PerRun<SimulatedDevice>().PassTime(std::chrono::minutes(std::lround(words.Number() * 60)));
  } else {
    return false;
  }
  return true;
}

Vec2 Scenario::Place(Words& words) {
  if (words.IsAtNumber()) return Driver::PointOf(Vec2{words.Number(), words.Number()});
  const std::string path = words.Take();
  // The object is looked up afresh on each try and again afterwards, because the game runs during
  // the wait and may destroy or replace it.
  const auto ready = [&] { return Driver::Find(path) && Driver::CanTap(*Driver::Find(path)); };
  if (driver.WaitUntil(ready, kPatience)) return Driver::PointOf(*Driver::Find(path));
  const Object* object = Driver::Find(path);
  if (!object) Fail("'{}' does not show", path);
  // The object is there but can't be tapped, so the message names what a finger would hit instead.
  const Object* hit = Pointers::Raycast(Driver::PointOf(*object));
  Fail("a finger on {} would land on {}", object->Path(), hit ? hit->Path() : "nothing");
}

// The conditions hold copies of their words, since they are called after parsing. The third word
// is taken when the lambda is made; taking it inside the body would use up another word at each
// call.
std::function<bool()> Scenario::Condition(Words& words) {
  const std::string kind = words.Take(), subject = words.Take();
  if (kind == "shown") return [=] { return Driver::Find(subject) != nullptr; };
  if (kind == "hidden") return [=] { return Driver::Find(subject) == nullptr; };
  if (kind == "scene") return [=] { return Scene::Name() == subject; };
  if (kind == "saved")
    return [=, value = words.Number()] { return SavePrefs::GetFloat(subject) == value; };
  if (kind != "text") Fail("there is no condition '{}'", kind);
  return [=, text = words.Take()] {
    const Object* object = Driver::Find(subject);
    // An object that isn't there makes the condition false and not an error, so `until text` can
    // wait for it to appear.
    return object && object->RequireInChildren<Text>()->GetText() == text;
  };
}

}  // namespace tg
