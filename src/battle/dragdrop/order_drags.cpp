/*
 * Carries out the orders that the player aims: a walk, a squad's rally point and a hero's skill.
 * SetTarget must come before the drag starts, since the later calls work on the stored target.
 * GetObject then feeds in pointer positions through OnDrag, and OnDrop gives the order and ends in
 * OnCancel, which hides the object.
 */
#include "battle/dragdrop/order_drags.h"

#include "battle/placement/tower_placement.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/heroes/hero_skill.h"
#include "combatants/towers/squad_towers.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/sprite_renderer.h"

namespace tg {
namespace {

constexpr float kLineWidth = 0.1f;

void MarkDestination(Vec3 point) {
  PoolingManager::GetObjectPooled(ObjectStorage::GetObject("TargetPoint"), point);
}

}  // namespace

void AllyObjectDrag::Describe(Fields& fields) { fields.Required("line", line); }

void AllyObjectDrag::OnDrag(Vec2 point) {
  const Vec2 from = unit->Position();
  Owner().SetPosition(point);
  // The line is centred between the two ends and stretched to their distance: from (0, 0) to (4,
  // 0) it sits at (2, 0) and is 4 long.
  line->Owner().SetPosition((from + point) / 2.f);
  Extensions::LookAt(line->Owner(), kRight, unit->Position());
  line->size = Vec2(glm::distance(from, point), kLineWidth);
}

void AllyObjectDrag::OnDrop(Vec2 point) {
  unit->Require<Ally_Controller>()->SetDestination(Extensions::ToPos2D(point));
  MarkDestination(Extensions::ToPos2D(point));
  OnCancel();
}

// Asked before each move of the drag, so a unit that dies meanwhile cancels its order.
bool AllyObjectDrag::Active() const { return unit && unit->Require<Object_Data>()->IsLife(); }

void SquadObjectDrag::SetTarget(SquadTower_Attack& squad) {
  tower = &squad;
  towerPlacement = squad.data->towerPlacement;
}

void SquadObjectDrag::OnBegin() { towerPlacement->ShowRange(true); }

void SquadObjectDrag::OnCancel() {
  towerPlacement->ShowRange(false);
  Owner().SetActive(false);
}

void SquadObjectDrag::OnDrag(Vec2 point) {
  // The range is the longest step from the tower: with a range of 3, a pointer 5 away leaves the
  // flag 3 away, and one 2 away gets the flag itself.
  Owner().SetPosition(MoveTowards(tower->Position(), Extensions::ToPos2D(point), tower->Range()));
}

void SquadObjectDrag::OnDrop(Vec2) {
  // The flag's own position is used, not the drop point, because only the former has been held
  // within range.
  tower->SetPosFlag(Position());
  MarkDestination(Position());
  OnCancel();
}

void HeroSkillDrag::SetTarget(Hero_Skill& aimed, std::function<void()> onStarted) {
  skill = &aimed;
  callback = std::move(onStarted);
  Owner().SetScale(aimed.Range());
}

void HeroSkillDrag::OnDrop(Vec2 point) {
  skill->StartAction(Extensions::ToPos2D(point), callback);
  OnCancel();
}

bool HeroSkillDrag::Active() const { return skill->Active(); }

}  // namespace tg
