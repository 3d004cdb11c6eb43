/*
 * Keeps a wave's marker at the edge of the visible area, points its arrow at the road's entry, and
 * runs down its countdown. Init sets the road and the time; from then on OnFrame drains the time
 * and OnLateFrame works out the place afresh. A tap goes to DirectShowEnemies, which answers
 * through ShowSelected.
 */
#include "battle/waves/direct.h"

#include "battle/controller/game_play_data.h"
#include "battle/effects/amount_pop.h"
#include "battle/waves/direct_manager.h"
#include "battle/waves/direct_show_enemies.h"
#include "foundation/pool/object_storage.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/extensions.h"
#include "platform/ui/image.h"

namespace tg {
namespace {

constexpr float kIdleScale = 0.85f;
constexpr float kSpacing = 1.2f;
constexpr float kArrowlessDistance = 0.5f;

}  // namespace

void Direct::Describe(Fields& fields) {
  fields.Required("directionObj", directionObj);
  fields.Required("bodyObj", bodyObj);
  fields.Required("idleObj", idleObj);
  fields.Required("activeObj", activeObj);
  fields.Required("load", load);
  fields.Action("Select", this, &Direct::Select);
  fields.Action("CollectBonus", this, &Direct::CollectBonus);
}

void Direct::OnFrame() {
  t = std::max(0.f, t - Clock::Step());
  load->fill = Progress();
}

void Direct::OnLateFrame() {
  // The entry is a battlefield position and the marker belongs to the interface, so the point is
  // carried from one camera to the other first.
  const Vec3 entry = PositionChanger::Change(call.centreLane.Points().front(), CameraManager::kMain,
                                             CameraManager::kUi);
  Owner().SetPosition(GetClosetPoint(entry));
  Extensions::LookAt(*directionObj, kLeft, entry);
  directionObj->SetActive(PlaneDistance(Position(), entry) > kArrowlessDistance);
}

void Direct::Init(RoadCall road, float countdown) {
  call = std::move(road);
  t = time = countdown;
  ShowSelected(false);
  // Places the marker at once, as one from the pool may still stand where it was last used.
  OnLateFrame();
}

void Direct::TurnOff() {
  // A marker that is used again must not keep clear of an anchor from an earlier wave.
  transAnchor = nullptr;
  Owner().SetActive(false);
}

void Direct::Select() { DirectShowEnemies::Show(this); }

void Direct::ShowSelected(bool selected) {
  activeObj->SetActive(selected);
  idleObj->SetActive(!selected);
  bodyObj->SetScale(selected ? 1 : kIdleScale);
}

void Direct::CollectBonus() {
  // Progress is the share of time left. Of 10 seconds, 8 left pay 100, 6 pay 50, 4 pay 20, and
  // none pays 3.
  const int bonus = Progress() <= 0 ? 3 : Progress() <= 0.5f ? 20 : Progress() <= 0.7f ? 50 : 100;
  GamePlay_Data::Instance()->AddGold(bonus);
  PopAmount(ObjectStorage::GetObject("GoldPop"), *Owner().Parent(), Position(), bonus);
}

Vec2 Direct::GetClosetPoint(Vec2 point) const {
  const Vec2 place = DirectManager::Instance()->GetClosetPoint(point);
  // One at the opposite edge of the screen is no reason to move.
  if (!transAnchor || glm::distance(place, Vec2(transAnchor->Position())) >= kSpacing) return place;
  // How far the place already lies from the anchor in the wanted direction. At 0.4 the marker
  // moves 0.8 further; at -0.3 it moves 1.5, across to the other side.
  const float clearance = glm::dot(place - Vec2(transAnchor->Position()), dirAnchor);
  return place + dirAnchor * (kSpacing - clearance);
}

}  // namespace tg
