/*
 * Gives an enemy a set of skills and lets a timed action pick one at random. The action asks every
 * skill whether it can be used and plays the animation of the one drawn; the skill's effect waits
 * for an event of that animation. Summoning then runs as a routine, while weakening fires at
 * targets that it stored when it was asked.
 */
#include "combatants/enemies/necromancy.h"

#include "battle/combat/object_attack.h"
#include "battle/combat/object_data.h"
#include "battle/combat/tracks.h"
#include "battle/movement/enemy_motor.h"
#include "combatants/enemies/enemy_life.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kSoulRange = 5;

}  // namespace

bool Enemy27_Action::Attack() {
  std::vector<Enemy27_Skill*> ready;
  // Asking is not free of effects: `Enemy27_Weaken::CanAction` also refreshes the targets that its
  // later events fire at.
  Owner().ForEach<Enemy27_Skill>([&](Enemy27_Skill& skill) {
    if (skill.CanAction()) ready.push_back(&skill);
  });
  if (Enemy27_Skill* skill = Extensions::RandomValue(ready)) skill->Action();
  return true;
}

void Enemy27_Skill::OnCreate() {
  Owner().RequireInChildren<Skeleton>()->onEvent.Add(
      this, [this](std::string_view clip, std::string_view event) {
        // The skills of one object listen to the same skeleton, so each must ignore events from
        // clips other than its own.
        if (clip == stateAction) OnEventSkill(event);
      });
}

void Enemy27_Skill::Action() {
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kActionTrack, stateAction);
}

void Enemy27_Summon::Describe(Fields& fields) {
  Enemy27_Skill::Describe(fields);
  fields.Required("childs", childs);
  fields.Required("countSpawn", countSpawn);
  fields.Check(!childs.empty(), "there is nothing to summon");
}

// It stops when its caster falls, or a wave that has just been cleared would get more enemies.
Routine Enemy27_Summon::IESummon() {
  // Taken once, so later arrivals are still placed from where the cast took effect, even if the
  // caster has moved. From a distance of 12, they appear between 13 and 14, each on a lane of its
  // own draw.
  const Enemy_Motor::Progress here = Require<Enemy_Motor>()->GetDatas();
  for (int i = 0; i < countSpawn && Require<Object_Data>()->IsLife(); ++i) {
    const EnemyID id = Extensions::RandomValue(childs);
    const int lane = Random().Int(0, here.path->size());
    Enemy_Appear::Summon(id, {here.path, lane, here.distance + Random().Float(1, 2)});
    co_await Seconds(Random().Float(0.2f, 0.5f));
  }
}

void Enemy27_Weaken::Describe(Fields& fields) {
  Enemy27_Skill::Describe(fields);
  fields.Required("bulletSource", bulletSource);
  fields.Required("eventAttacks", eventAttacks);
  fields.Required("posAttacks", posAttacks);
  fields.Check(eventAttacks.size() == posAttacks.size(), "each event needs its muzzle");
}

bool Enemy27_Weaken::CanAction() {
  const auto found =
      FindTarget::GetTargets(Position(), kSoulRange, Require<Object_Attack>()->LayerTarget());
  targets.assign(found.begin(), found.end());
  return !targets.empty();
}

void Enemy27_Weaken::OnEventSkill(std::string_view event) {
  const size_t index = std::ranges::find(eventAttacks, event) - eventAttacks.begin();
  // An index equal to the size means that the event is not listed.
  if (index == eventAttacks.size() || targets.empty()) return;
  // With two targets and four events, the souls go to targets 0, 1, 1 and 1. A target that is gone
  // by its event gets no soul, and no other is sought.
  if (Object* target = targets[std::min(index, targets.size() - 1)]) {
    PoolingManager::Take<Soul>(*bulletSource, posAttacks[index]->Position())
        .Fire(*target, Require<Object_Attack>()->MakeDamager());
  }
}

}  // namespace tg
