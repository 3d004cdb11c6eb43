/*
 * Runs a shield that lives off a set of piles. A pile that is knocked down shows its broken look,
 * fills a bar while it mends, and then initialises itself again. The shield listens to the health
 * of the piles and is active while at least one has life, so it needs no check on every frame. The
 * boss's visibility and its canvas follow from whether the shield is active.
 */
#include "combatants/bosses/lightning_shield.h"

#include "battle/combat/object_take_damage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/bezier.h"
#include "foundation/util/extensions.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/image.h"

namespace tg {
namespace {

constexpr float kMendingSeconds = 30;
constexpr int kFramesPerFlicker = 3;

}  // namespace

void LightningPile::Describe(Fields& fields) {
  fields.Required("normal", normal);
  fields.Required("broken", broken);
  fields.Required("revivalObj", revivalObj);
  fields.Required("revivalBar", revivalBar);
  fields.Required("smoke", smoke);
}

void LightningPile::OnStart() {
  Require<Object_TakeDamage>()->onKnockedDown.Add(
      this, [this](Object&, Component*) { Restart(IERevival()); });
  // Init leads to OnObjectInited, which shows the whole pile. The end of the mending goes the same
  // way, so both share one path back to the whole state.
  Require<ObjectManager>()->Init();
}

void LightningPile::SetState(bool active) {
  normal->SetActive(active);
  broken->SetActive(!active);
  revivalObj->SetActive(!active);
}

Routine LightningPile::IERevival() {
  SetState(false);
  PoolingManager::GetObjectPooled(*smoke, Extensions::Center(Owner()));
  for (float left = kMendingSeconds; left > 0; left -= Clock::Step()) {
    // The bar runs from 0 upwards: with 7.5 of the 30 seconds left it stands at 0.75. It is hidden
    // by Init before a full 1 is ever written.
    revivalBar->fill = 1 - left / kMendingSeconds;
    co_await NextFrame();
  }
  Require<ObjectManager>()->Init();
}

void LightningBoss1::Describe(Fields& fields) {
  fields.Required("piles", piles);
  fields.Required("datas", datas);
}

// The piles never move, so the line is laid once.
void LightningBoss1::OnCreate() {
  for (Object_Data* data : datas) data->onHpChanged.Add(this, [this](float, float) { Check(); });
  // Sized beforehand, because transform writes through begin() and adds no elements.
  std::vector<Vec3> points(piles.size());
  std::ranges::transform(piles, points.begin(), [](Object* pile) { return pile->Position(); });
  Require<LineRenderer>()->SetPoints(Bezier::GetListPositionCurve(points, 0.05f));
}

void LightningBoss1::OnFrame() {
  // Integer division holds each offset for three frames: frames 0 to 2 give 0, frames 3 to 5 give
  // 0.25. The pace follows the frame rate, not the clock.
  const int flickers = offsetIndex++ / kFramesPerFlicker;
  Require<LineRenderer>()->textureOffset = flickers * 0.25f;
}

void LightningBoss1::Check() {
  Owner().SetActive(std::ranges::any_of(datas, [](Object_Data* data) { return data->IsLife(); }));
}

void Boss1_Form1_Visible::Describe(Fields& fields) {
  fields.Required("lightning", lightning);
  fields.Required("canvas", canvas);
}

}  // namespace tg
