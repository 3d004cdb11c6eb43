/*
 * Sends on whoever enters, provided that layerTarget accepts them. An enemy is given a new path,
 * while others are shifted to the exit, and an effect is spawned before and after. In the Play
 * scene a curve is also drawn from entry to exit.
 */
#include "battle/effects/telepot.h"

#include "battle/combat/find_target.h"
#include "battle/dragdrop/unit_drag_sources.h"
#include "battle/map/path_road.h"
#include "battle/movement/enemy_motor.h"
#include "combatants/allies/ally_controller.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/util/bezier.h"
#include "foundation/util/extensions.h"
#include "platform/render/line_renderer.h"

namespace tg {

void Telepot::Describe(Fields& fields) {
  Trigger::Describe(fields);
  fields.Required("path", path);
  fields.Required("endPos", endPos);
  fields.Required("effectSource", effectSource);
  fields.Required("lineRenderer", lineRenderer);
}

void Telepot::OnStart() {
  if (LoadingManager::SceneCurrent() != SceneName::Play) return;
  const Vec3 entry = Position(), exit = endPos->Position();
  // The middle control point has the entry's x and the exit's y, so the curve leaves the entry
  // vertically and reaches the exit horizontally.
  lineRenderer->SetPoints(
      Bezier::GetBezier(std::array{entry, Vec3(entry.x, exit.y, 0), exit}, 0.01f));
}

void Telepot::OnTriggerEnter(Collider& visitor) {
  Object& traveller = visitor.Owner();
  if (!FindTarget::AcceptTarget(traveller, layerTarget)) return;
  // A tower's unit keeps to its tower's flag, which only the player moves; through here it would
  // leave its tower for good.
  if (traveller.Get<SquadGetMovement>()) return;
  // This must come before the move, because the effect is placed at the traveller's current
  // position.
  CallTelepotEffect(traveller);
  if (Enemy_Motor* motor = traveller.Get<Enemy_Motor>()) {
    // The enemy's lane number carries over to the new road.
    motor->SetPath(path->GetPath(), motor->GetDatas().lane);
  } else {
    // The offset from the entry is kept: with the entry at (2, 0) and the exit at (8, 4), a
    // traveller at (2.5, 0) comes out at (8.5, 4).
    const Vec3 arrival =
        Extensions::ToPos2D(traveller.Position() - Position() + endPos->Position());
    traveller.SetPosition(arrival);
    // Otherwise the ally would still be heading for its destination from before the jump.
    if (Ally_Controller* ally = traveller.Get<Ally_Controller>()) ally->SetDestination(arrival);
  }
  CallTelepotEffect(traveller);
}

void Telepot::CallTelepotEffect(const Object& traveller) const {
  PoolingManager::GetObjectPooled(*effectSource, traveller.Position(),
                                  FindTarget::RadiusOf(traveller));
}

}  // namespace tg
