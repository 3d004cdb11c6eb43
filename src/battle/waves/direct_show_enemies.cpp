/*
 * Lists the enemies of a selected marker's road in a panel beside it, draws the road, and takes a
 * second tap as the call for the wave. Selection changes go through Show, which moves the
 * highlight, stores the marker and has Setup rebuild the panel. While open, the panel follows its
 * marker and closes on a press elsewhere. Its rows and line come from the pool and are switched
 * off after use.
 */
#include "battle/waves/direct_show_enemies.h"

#include "battle/waves/direct.h"
#include "battle/waves/direct_manager.h"
#include "foundation/data/enemy_database.h"
#include "foundation/data/object_data.h"
#include "foundation/data/resources_data.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/template_preview.h"
#include "foundation/util/phase_input.h"
#include "platform/input/input.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

constexpr float kNearEdge = 5;
constexpr float kGap = 1;

/// The way from a marker toward the middle of the screen.
Vec2 Inward(Vec2 place) {
  // The horizontal edges are tested first, so a corner counts as a side: (7, 4) gives (-1, 0),
  // while (2, 4) gives (0, -1).
  if (std::abs(place.x) > kNearEdge) return {-glm::sign(place.x), 0};
  return {0, place.y > 0 ? -1 : 1};
}

}  // namespace

void DirectShowEnemies::Show(Direct* marker) {
  DirectShowEnemies& panel = *Instance();
  if (panel.direct) panel.direct->ShowSelected(false);
  // Without the test for null, closing a panel that is already closed would match the empty
  // `direct` and call the wave.
  if (marker && marker == panel.direct) {
    // Calling the wave also closes the panel, as if null had been passed.
    marker = nullptr;
    DirectManager::Instance()->CallNextWave();
  }
  if (marker) marker->ShowSelected(true);
  panel.direct = marker;
  panel.Setup();
}

void DirectShowEnemies::Describe(Fields& fields) {
  fields.Required("enemyListTrans", enemyListTrans);
  fields.Required("enemyItemSource", enemyItemSource);
  fields.Action("Select", this, &DirectShowEnemies::Select);
}

void DirectShowEnemies::OnCreate() {
  Singleton::OnCreate();
  Owner().SetActive(false);
}

void DirectShowEnemies::OnLateFrame() {
  Follow();
  // A press on the marker is left to its own tap. Closing here would empty `direct`, and that tap
  // would then open the panel again instead of calling the wave.
  if (Input::IsDown() && !PhaseInput::IsPointerOverObject(Owner()) &&
      !PhaseInput::IsPointerOverObject(direct->Owner())) {
    Show(nullptr);
  }
}

void DirectShowEnemies::Setup() {
  // The old rows and line go before the early return, so that closing removes them too.
  for (Object* row : std::exchange(enemyItems, {})) row->SetActive(false);
  if (Object* line = std::exchange(directLine, nullptr)) line->SetActive(false);
  Owner().SetActive(direct);
  if (!direct) return;

  std::vector<std::pair<const EnemyDatabase*, int>> kinds;
  for (const auto& [id, count] : direct->call.enemies) {
    kinds.emplace_back(ResourcesData::Instance().GetEnemyDatabase(id), count);
  }
  // The kinds with the least health come first.
  std::ranges::stable_sort(kinds, {}, [](const auto& kind) { return kind.first->Data().maxHp; });
  for (const auto& [record, count] : kinds) {
    EnemyItem& row = PoolingManager::Take<EnemyItem>(*enemyItemSource, *enemyListTrans);
    row.Setup(record->preview, count);
    enemyItems.emplace_back(&row.Owner());
  }
  directLine = &PoolingManager::GetObjectPooled(ObjectStorage::GetObject("DirectLine"));
  directLine->Require<DirectLine>()->SetPath(direct->call.centreLane.Points());
  // Follow reads the panel's size, so the new rows have to be laid out before it.
  LayOut(Owner());
  Follow();
}

void DirectShowEnemies::Follow() {
  const Vec2 marker = direct->Position();
  const Vec2 half = Require<Rect>()->Size() / (2 * kArtUnits);
  // The product works per axis, and the zero from Inward leaves the other coordinate alone. With a
  // half width of 3, a marker at x 7 puts the panel at x 7 - (3 + 1) = 3.
  Owner().SetPosition(marker + Inward(marker) * (half + kGap));
}

void EnemyItem::Describe(Fields& fields) {
  fields.Required("preview", preview);
  fields.Required("countText", countText);
}

void EnemyItem::Setup(const Template* picture, int count) {
  preview->SetTemplate(picture);
  countText->SetText(std::to_string(count));
}

void DirectLine::OnFrame() { Require<LineRenderer>()->textureOffset -= Clock::RealStep(); }

void DirectLine::SetPath(std::span<const Vec3> points) {
  Require<LineRenderer>()->SetPoints(points);
}

}  // namespace tg
