/*
 * Plays a battle by looking at the state of the game and answering with taps and drags through the
 * driver. PlayBattle alternates a turn with half a second of game time until a board of victory or
 * defeat shows. A skilled turn first obeys whatever lesson is on the screen, then casts skills,
 * buys, leads the heroes and, if nothing was bought, moves the squads and robots and calls the
 * next wave. Buying and giving orders may move the view, so screen points are worked out just
 * before each touch.
 */
#include "playtest/player.h"

#include "battle/camera/camera_movement.h"
#include "battle/combat/find_target.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/dragdrop/get_object_item.h"
#include "battle/map/map_layout.h"
#include "battle/movement/path_movement.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/direct.h"
#include "battle/waves/direct_manager.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/allies/ally_attack.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/bosses/boss_controller.h"
#include "combatants/enemies/enemy_data.h"
#include "combatants/heroes/hero_skill.h"
#include "combatants/towers/squad_towers.h"
#include "foundation/util/extensions.h"
#include "platform/base/log.h"
#include "platform/input/pointers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "playtest/defence_plan.h"
#include "screens/hud/hero_ui_element.h"
#include "screens/hud/hero_ui_skill_element.h"
#include "screens/lessons/hand.h"
#include "screens/tower_menus/tower_builder_table.h"
#include "screens/tower_menus/tower_upgrader_table.h"

namespace tg {
namespace {

constexpr double kLongestBattle = 1800;
constexpr double kTurnSeconds = 0.5, kRingSeconds = 0.3;
constexpr float kWholeMap = 100;
constexpr float kNearEnough = 0.8f;  ///< No order is given for a shorter walk.
constexpr float kNearExit = 6;
constexpr float kSkillDelay = 0.6f;  ///< About how long a skill takes to land.
constexpr int kWorthASkill = 3;      ///< Enemies under it.
constexpr float kScreenMargin = 0.06f;

/// The enemies that something with these targets could hit, the nearest to an exit first.
std::vector<Object*> Enemies(LayerMask targets) {
  const auto isEnemy = [](const Object& object) { return object.Get<Enemy_Data>() != nullptr; };
  return FindTarget::GetTargets(Vec3(0), kWholeMap, isEnemy, targets, TargetSortType::exitNearest);
}

bool IsBoss(const Object& enemy) { return enemy.Get<Boss_Controller>() != nullptr; }

bool IsNearExit(const Object& enemy) {
  const PathMovement* walk = enemy.Get<PathMovement>();
  return walk && walk->points.Length() > 0 && walk->DistanceToEnd() < kNearExit;
}

/// Where an enemy will be in so many seconds, if it carries on as it is.
Vec3 Ahead(const Object& enemy, float seconds) {
  const PathMovement* walk = enemy.Get<PathMovement>();
  const Object_Attack* attack = enemy.Get<Object_Attack>();
  // An enemy that stands or fights is taken to stay. Otherwise one that has gone 5 along its path
  // at speed 2 is expected at 11 after 3 seconds.
  if (!walk || !walk->Moving() || (attack && attack->InBattle())) return enemy.Position();
  const float speed = enemy.Require<Enemy_Data>()->Record().speedMovement;
  return Extensions::GetPositionAtDistance(walk->points.Points(),
                                           walk->distanceCurrent + speed * seconds);
}

/// The first point at which a hero can get in an enemy's way.
std::optional<Vec3> Intercept(const Object& hero, const Object& enemy) {
  constexpr int kLongestWalk = 12;
  const float speed = hero.Require<Hero_Data>()->Record().speedMovement;
  // Tries whole seconds, so the answer is the earliest to the second. At speed 2, a point 5 away
  // after 2 seconds is out of reach, since 5 exceeds 4, but one 5.5 away after 3 seconds is within
  // 6.
  for (int seconds = 1; seconds <= kLongestWalk; ++seconds) {
    const Vec3 point = Ahead(enemy, seconds);
    if (glm::distance(point, hero.Position()) <= speed * seconds) return point;
  }
  return std::nullopt;
}

bool IsInterface(const Object* hit) { return hit && !Camera::Showing(*hit)->world; }

bool IsInView(Vec2 point) {
  // The margin is a share of the height on both axes: 43.2 on a screen 720 high.
  const Vec2 margin(Screen::Size().y * kScreenMargin), shown = Driver::PointOf(point);
  return Box{margin, Screen::Size() - margin}.Contains(shown) &&
         !IsInterface(Pointers::Raycast(shown));
}

/// A point of the screen where a finger lands on the bare map.
std::optional<Vec2> BareGround() {
  // Tries the middle first and then spreads to both sides, at half the height. A point where the
  // finger hits nothing counts as bare too.
  for (const float x : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
    const Vec2 point = Screen::Size() * Vec2(x, 0.5f);
    const Object* hit = Pointers::Raycast(point);
    if (!hit || !(IsInterface(hit) || hit->InParents<GetObjectItem>() ||
                  hit->InParents<TowerPlacement>())) {
      return point;
    }
  }
  return std::nullopt;
}

bool IsRingOpen() {
  return TowerBuilderTable::Instance()->Target() || TowerUpgraderTable::Instance()->Target();
}

/// Logs what a battle that never ended was waiting for.
void ReportStall() {
  const GamePlay_SpawnEnemies& waves = *GamePlay_SpawnEnemies::Instance();
  Log::Error("the battle is stuck in wave {}, with {} enemies and {} bosses counted", waves.Wave(),
             waves.EnemiesCount(), waves.SpecialEnemiesCount);
  for (const Enemy_Data* enemy : Scene::Root().AllInChildren<Enemy_Data>()) {
    if (!enemy->Owner().IsActiveInScene()) continue;
    Log::Error("{} stands at {:.1f} {:.1f} with {:.0f} health", enemy->Owner().Name(),
               enemy->Position().x, enemy->Position().y, enemy->HpCurrent());
  }
}

}  // namespace

Player::Outcome Player::PlayBattle() {
  if (!GamePlay_Controller::Instance()) Fail("there is no battle to play");
  outcome = {};
  threats = {};
  started = false;
  const int firstFrame = driver.Frames();
  int lives = GamePlay_Data::Instance()->Health();
  while (outcome.result == Result::stuck && outcome.seconds < kLongestBattle) {
    // After the end the player does nothing more, but frames still have to run until the board
    // appears.
    if (!GamePlay_Controller::HasEnded()) TakeTurn();
    driver.Wait(kTurnSeconds);
    // Losses are put down to the wave that is current when they are noticed, after the turn and
    // its wait.
    if (const int now = GamePlay_Data::Instance()->Health(); now < lives) {
      outcome.livesLost[GamePlay_SpawnEnemies::Instance()->Wave()] += lives - now;
      lives = now;
    }
    if (onTurn) onTurn();
    // Counted in frames, so it covers whatever frames the turn itself ran as well as the wait: 150
    // frames make 3 seconds.
    outcome.seconds = (driver.Frames() - firstFrame) * Driver::kFrameSeconds;
    if (Driver::Find("BoardVictory")) outcome.result = Result::victory;
    if (Driver::Find("BoardDefeat")) outcome.result = Result::defeat;
  }
  if (outcome.result == Result::stuck) ReportStall();
  outcome.lives = GamePlay_Data::Instance()->Health();
  outcome.wave = GamePlay_SpawnEnemies::Instance()->Wave();
  if (outcome.result == Result::victory)
    outcome.stars = GameSetup::GetStarsForVictory(GameSetup::kLives - outcome.lives);
  return outcome;
}

bool Player::FollowLesson() {
  for (const char* path :
       {"BoardStory", "BoardNoticePriorityEnemy/Continue", "BoardEnemyInformation/Close", "Talk"}) {
    const Object* words = Driver::Find(path);
    if (!words) continue;
    if (Driver::CanTap(*words)) driver.Tap(*words);
    // True even if the words can't be tapped yet, so the turn ends here and nothing is done behind
    // them.
    return true;
  }
  const Hand& hand = *Hand::Instance();
  if (!hand.Owner().IsActiveInScene()) {
    const Object* card = Driver::Find("NewEnemies/new_enemy");
    if (!card || !Driver::CanTap(*card)) return false;
    driver.Tap(*card);
    return true;
  }
  const Camera& camera = *Camera::Showing(hand.Owner());
  const Vec2 from = camera.WorldToScreen(hand.From()), to = camera.WorldToScreen(hand.To());
  from == to ? driver.Tap(from) : driver.Drag(from, to);
  return true;
}

void Player::TakeTurn() {
  if (FollowLesson()) return;
  // Stays set once a wave has had enemies, even when a later count is zero.
  started |= GamePlay_SpawnEnemies::Instance()->EnemiesInWave() > 0;
  if (style == Style::idle) {
    if (!started) CallWave();
    return;
  }
  // The map is still while the battle's opening view plays.
  if (!started && !DirectManager::IsAction()) return;

  for (const auto* button : Scene::Root().AllInChildren<HeroUISkillElement>()) CastSkill(*button);
  threats.Look();
  const bool bought = Buy(DefencePlan(choices, threats));
  // Buy may have changed the towers and run frames, so the plan is worked out again before the
  // units are led by it.
  const DefencePlan plan(choices, threats);
  for (const auto* portrait : Scene::Root().AllInChildren<HeroUIElement>())
    LeadHero(portrait->Owner(), *portrait->Current(), plan);
  // Buying uses up the turn: the squads, the robots and the next wave wait, so a skilled player
  // calls a wave just in turns without a purchase.
  if (bought) return;
  LeadSquads(plan);
  LeadRobots(plan);
  LookAt(Vec2(0));
  CallWave();
}

void Player::CallWave() {
  if (!DirectManager::IsAction()) return;
  // Copied, as tapping a marker runs frames that can change the list, and held by handles, which
  // are tested before each tap.
  for (const Handle<Direct> marker : std::vector(DirectManager::Instance()->Markers())) {
    // The first tap shows what is coming, and the second calls it.
    for (int tap = 0; tap < 2 && marker && Driver::CanTap(marker->Owner()); ++tap)
      driver.Tap(marker->Owner());
    if (DirectManager::IsAction()) continue;
    started = true;
    return;
  }
}

bool Player::Buy(const DefencePlan& plan) {
  // One that a unit stands on has to wait.
  const std::optional<Purchase> purchase = plan.NextPurchase([](TowerPlacement& placement) {
    // A plot out of view is accepted, as it can be brought into view; one in view that can't be
    // tapped is covered by something and is left out.
    return placement.Owner().IsActiveInScene() &&
           (Driver::CanTap(placement.Owner()) || !IsInView(placement.Center()));
  });
  if (!purchase || purchase->price > GamePlay_Data::Instance()->Gold()) return false;
  const TowerPlacement& placement = *purchase->placement;
  if (!Driver::CanTap(placement.Owner())) Reveal(placement.Center());
  // Tested again after the move, as the view may not get far enough or something may lie over the
  // plot.
  if (!Driver::CanTap(placement.Owner())) return false;

  // The cost sunk into the plot tells its state: 0 is an empty plot, and a change later shows that
  // the purchase went through.
  const auto spent = [&] { return placement.data ? placement.data->Cost() : 0; };
  const int before = spent();
  driver.Tap(placement.Owner());
  driver.Wait(kRingSeconds);
  const TowerUpgraderTable& upgrades = *TowerUpgraderTable::Instance();
  if (before == 0) {
    Confirm(TowerBuilderTable::Instance()->GetBuilderElement(purchase->kind));
  } else if (purchase->branch == 0) {
    Confirm(upgrades.upgradeButton);
  } else {
    // Branches count from 1, with 0 standing for a plain upgrade, so branch 2 is button 1.
    Confirm(upgrades.upgradeBranchButtons[purchase->branch - 1]);
  }
  if (const auto ground = BareGround(); ground && IsRingOpen()) driver.Tap(*ground);
  if (spent() == before) return false;

  outcome.kinds.insert(purchase->kind);
  ++(before == 0 ? outcome.towers : purchase->branch == 0 ? outcome.upgrades : outcome.branches);
  if (purchase->branch != 0) ++outcome.branchLevels[{purchase->kind, purchase->branch}];
  return true;
}

void Player::Confirm(const TowerHandleElement* button) {
  for (int tap = 0; tap < 2 && Driver::CanTap(button->Owner()); ++tap) driver.Tap(button->Owner());
}

// It aims at the thickest crowd, and keeps the skill unless that is big, a boss or about to escape.
void Player::CastSkill(const HeroUISkillElement& button) {
  if (!button.IsReady()) return;
  const Object& hero = *button.Current();
  const float range = hero.Require<Hero_Skill>()->Range();
  const std::vector<Object*> enemies = Enemies(hero.Require<Object_Attack>()->layerTarget);
  std::optional<Vec3> aim;
  // One below the threshold, because a spot has to beat it: a worth of 3 is enough and 2 isn't.
  int best = kWorthASkill - 1;
  for (const Object* centre : enemies) {
    const Vec3 point = Ahead(*centre, kSkillDelay);
    int worth = 0;
    for (const Object* enemy : enemies) {
      if (glm::distance(Ahead(*enemy, kSkillDelay), point) > range) continue;
      // A boss or an enemy near an exit is worth the skill alone: it adds 3, as three others
      // would.
      worth += IsBoss(*enemy) || IsNearExit(*enemy) ? kWorthASkill : 1;
    }
    // An equal worth doesn't replace the aim, so a tie stays with the crowd whose centre is nearer
    // to an exit.
    if (worth <= best || !kMapView.Contains(point)) continue;
    aim = point;
    best = worth;
  }
  if (!aim) {
    const std::vector<Object*> strongholds = DefencePlan::Strongholds(hero.Position());
    if (!strongholds.empty()) aim = strongholds.front()->Position();
  }
  // Dragging can fail to cast, so a skill is counted just when a charge has gone.
  const int charges = button.Count();
  if (aim && Order(button.Owner(), *aim) && button.Count() < charges) ++outcome.skills;
}

// A hero who has nobody to fight goes for the foremost enemy that he can meet under the towers'
// fire or before an exit, or that stands and shoots. Otherwise he goes for a boss or its totems, or
// waits where the fire is thickest.
void Player::LeadHero(const Object& portrait, const Object& hero, const DefencePlan& plan) {
  const Object_Attack& attack = *hero.Require<Object_Attack>();
  if (!hero.Require<Object_Data>()->IsLife()) return;
  const std::vector<Object*> enemies = Enemies(attack.layerTarget);
  const Object* opponent = attack.TargetCurrent();
  // He leaves his opponent just when some enemy is near an exit and that opponent isn't.
  if (opponent && (IsNearExit(*opponent) || std::ranges::none_of(enemies, [](const Object* enemy) {
                     return IsNearExit(*enemy);
                   }))) {
    return;
  }

  std::optional<Vec3> goal;
  for (const Object* enemy : enemies) {
    const std::optional<Vec3> point = Intercept(hero, *enemy);
    // While he has an opponent, nothing but an enemy near an exit may draw him off.
    if (!point || !kMapView.Contains(*point) || (opponent && !IsNearExit(*enemy))) continue;
    const Object_Attack* its = enemy->Get<Object_Attack>();
    if (plan.FireAt(*point) == 0 && !IsNearExit(*enemy) && !(its && its->InBattle())) continue;
    goal = point;
    break;
  }
  // An engaged hero without such a goal stays in his fight and isn't sent to a stronghold.
  if (!goal && !opponent) {
    const std::vector<Object*> strongholds = DefencePlan::Strongholds(hero.Position());
    goal = strongholds.empty() ? plan.BestStand(hero.Position(), kWholeMap)
                               : strongholds.front()->Position();
  }

  const Ally_Controller& controller = *hero.Require<Ally_Controller>();
  const Vec3 before = controller.posFlag;
  if (!goal || glm::distance(*goal, before) < kNearEnough) return;
  // Order says just that the drag was made; the changed flag shows that the game took it.
  if (Order(portrait, *goal) && controller.posFlag != before) ++outcome.heroMoves;
}

void Player::LeadSquads(const DefencePlan& plan) {
  for (const Handle<SquadTower_Attack> squad : Scene::Root().AllInChildren<SquadTower_Attack>()) {
    if (!squad->Owner().IsActiveInScene() || squad->Units().empty()) continue;
    const auto fights = [](const Object* unit) {
      return unit->Require<Object_Attack>()->InBattle();
    };
    const Vec3 before = squad->PosFlag();
    const std::optional<Vec3> stand = plan.BestStand(squad->Position(), squad->Range());
    if (!stand || glm::distance(*stand, before) < kNearEnough ||
        std::ranges::any_of(squad->Units(), fights)) {
      continue;
    }
    if (Order(*squad->Units().front(), *stand) && squad->PosFlag() != before) ++outcome.rallyMoves;
  }
}

// A robot steps off its plot, which then takes a new tower, onto the road that it reaches most of.
void Player::LeadRobots(const DefencePlan& plan) {
  for (const Ally_Controller* ally : Scene::Root().AllInChildren<Ally_Controller>()) {
    if (!ally->Owner().IsActiveInScene() || ally->Owner().Name() != "robot") continue;
    if (plan.OnPlot(ally->posFlag)) Order(ally->Owner(), plan.RobotStand(ally->posFlag));
  }
}

bool Player::Order(const Object& source, Vec2 point) {
  // The view moves first, because that shifts the source on the screen as well; both points are
  // taken from the view as it then stands.
  if (!Reveal(point) || !Driver::CanTap(source)) return false;
  driver.Drag(Driver::PointOf(source), Driver::PointOf(point));
  return true;
}

bool Player::Reveal(Vec2 point) {
  if (!IsInView(point)) LookAt(point);
  // Asked again, as the view may have stayed where it was when no bare ground was found to drag.
  return IsInView(point);
}

void Player::LookAt(Vec2 point) {
  const Camera_Movement& rig = *Camera_Movement::Instance();
  const Vec2 now = rig.Position(), wanted = rig.GetPosInMap(point);
  if (glm::distance(now, wanted) < kNearEnough) return;
  // The map follows the finger, so the drag runs against the wanted move: if the wanted place
  // shows 100 to the right of the present one, the finger goes 100 to the left.
  if (const std::optional<Vec2> ground = BareGround())
    driver.Drag(*ground, *ground + Driver::PointOf(now) - Driver::PointOf(wanted));
}

}  // namespace tg
