/*
 * Runs an aimed skill in two steps, the start and the effect. StartAction turns the body, keeps
 * the point and plays the clip; the clip's event then calls OnEventSkill, where a subclass builds
 * the effect from skillPoint, MakeDamager and LayerTarget.
 */
#include "combatants/heroes/hero_skill.h"

#include "battle/combat/object_attack.h"
#include "battle/combat/tracks.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {

void Hero_Skill::Describe(Fields& fields) {
  fields.Required("bodyRotate", bodyRotate);
  fields.Required("sound", sound);
  fields.Optional("stateSkill", stateSkill);
}

void Hero_Skill::OnCreate() {
  data = Require<Hero_Data>();
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipEvent(*this, stateSkill, [this] { OnEventSkill(); });
}

void Hero_Skill::StartAction(Vec3 point, const std::function<void()>& callback) {
  Extensions::FlipTo(*bodyRotate, 1, point);
  // Kept in a member because the effect comes later, on the clip's event, when the argument is
  // gone.
  skillPoint = point;
  anim->PlayOnce(kSkillTrack, stateSkill);
  if (callback) callback();
  AudioManager::PlaySoundStatic(sound);
}

bool Hero_Skill::IsSkillAction() const { return anim->IsBusy(kSkillTrack); }

// Each call draws the critical chance anew, so one damager means one draw for everything it hits.
SharedDamager Hero_Skill::MakeDamager() {
  SharedDamager damager = Damager::Make(data->Record().damageSkill, this);
  data->Empower(damager, data->percentageCritSkill);
  return damager;
}

LayerMask Hero_Skill::LayerTarget() const { return Require<Object_Attack>()->LayerTarget(); }

}  // namespace tg
