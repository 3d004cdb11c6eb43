/*
 * Drives a boss on two levels. The controller picks one ready action at random and plays its clip,
 * and an event in that clip brings about the effect. Area blows run beside it on a track of their
 * own, but don't start while an action is playing.
 */
#include "combatants/bosses/boss_controller.h"

#include "battle/combat/tracks.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/extensions.h"

namespace tg {

// The length of the last action is added to the load time, so a load of 8 seconds after a clip of
// 2 makes 10.
float Boss_Controller::TimeAttack() const {
  return Require<Object_Data>()->StatsAs<BossData>().timeLoadSkill + timePlus;
}

bool Boss_Controller::CanAttack() const {
  return Base_Attack::CanAttack() && Require<Object_Data>()->IsLife();
}

bool Boss_Controller::Action() const { return anim->IsBusy(kActionTrack); }

bool Boss_Controller::Attack() {
  std::vector<BossAction*> ready;
  // CanAction is asked of every action, not just the one that will be played. Some choose their
  // targets in it, so it isn't a mere query.
  Owner().ForEach<BossAction>([&](BossAction& action) {
    if (action.CanAction()) ready.push_back(&action);
  });
  if (ready.empty()) return false;
  timePlus = Extensions::RandomValue(ready)->Action();
  return true;
}

void BossAction::OnCreate() {
  data = Require<Object_Data>();
  OnClipEvent(*this, stateAction, [this] { OnEventSkill(); });
}

float BossAction::Action() {
  return Owner().RequireInChildren<Skeleton>()->PlayOnce(kActionTrack, stateAction);
}

void BossShot::Describe(Fields& fields) {
  BossAction::Describe(fields);
  fields.Required("posAttack", posAttack);
  fields.Required("layerTarget", layerTarget);
}

bool BossShot::CanAction() {
  // The choice is kept, because the shot leaves later, on the clip's event.
  target = Extensions::RandomValue(Candidates());
  return target;
}

std::vector<Object*> BossShot::Candidates() const {
  return FindTarget::GetTargets(Position(), kBossReach, layerTarget);
}

bool Boss_AreaAttack::CanAttack() const {
  const Boss_Controller& controller = *Require<Boss_Controller>();
  // The controller's own test is used, so a dead boss strikes no blows either.
  return controller.CanAttack() && !controller.Action();
}

// Starts the clip only if somebody is in range of `spot`, but keeps no list of them.
bool Boss_AreaAttack::WindUp(Vec3 spot, const std::string& animation) {
  if (TargetsAt(spot).empty()) return false;
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kAttackTrack, animation);
  return true;
}

// Hits whoever is in range now, which may be others than WindUp found, or nobody; the sound plays
// regardless.
void Boss_AreaAttack::Pound(Vec3 spot) {
  for (Object* victim : TargetsAt(spot))
    Hit(victim, *Damager::Make(Require<Object_Data>()->Damage(), this));
  AudioManager::PlaySoundStatic("explosive_type2");
}

std::vector<Object*> Boss_AreaAttack::TargetsAt(Vec3 spot) const {
  return FindTarget::GetTargets(spot, Require<Object_Data>()->Range(), layerTarget);
}

}  // namespace tg
