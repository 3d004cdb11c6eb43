/*
 * Turns a planted seed into a sunflower that earns gold. The drag accepts a road cell without a
 * plant, and the seed then counts down while it can be destroyed. If it survives, a sunflower from
 * the pool takes its place, comes up and starts its life. From there it works as a `Base_Attack`
 * whose attack harms nobody: it plays a clip, and an event in that clip brings in the gold.
 */
#include "battle/items/sunflower.h"

#include "battle/combat/object_data.h"
#include "battle/combat/tracks.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/amount_pop.h"
#include "battle/map/map.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/tile_grid.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

// Seeds come up quickly while the player is still learning.
constexpr int kLastLessonStage = 2;
constexpr float kLessonGrowSeconds = 2;

}  // namespace

Object& SunflowerCloveDrag::SpawnItem() {
  AudioManager::PlaySoundStatic("shovel");
  return ItemSnapDrag::SpawnItem();
}

bool SunflowerCloveDrag::Accepts(glm::ivec2 cell) const {
  const auto isPlant = [](const Collider* there) { return there->Owner().Tag() == "SunFlower"; };
  // The road test comes first and saves the physics query elsewhere. The query uses the centre of
  // the cell, which is also where the base class spawns what is dropped.
  return ItemSnapDrag::Accepts(cell) &&
         std::ranges::none_of(Physics::OverlapPoint(Map::Instance()->tilemap->CellCenter(cell)),
                              isPlant);
}

void SunFlowerClove::Describe(Fields& fields) {
  fields.Required("timeText", timeText);
  fields.Required("sunflowerSource", sunflowerSource);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("timeGrow", timeGrow);
}

Routine SunFlowerClove::IEGrow() {
  Object_Data& data = *Require<Object_Data>();
  data.ratioHp = 0;  // No target until it has sprouted, even if its last life ended in good health.
  // Stage 2 and those below it start the count at 2, and from stage 3 on it starts at `timeGrow`.
  float left = GameSetup::StageSelected() <= kLastLessonStage ? kLessonGrowSeconds : timeGrow;
  timeText->SetText(fmt::format("{}", left));
  co_await Seconds(Owner().RequireInChildren<Skeleton>()->Play(kIdleTrack, stateAppear));

  // Has to come before the countdown, which runs only while the seed is alive, and its health was
  // set to zero above.
  Require<ObjectManager>()->Init();
  // One pass a second: a count of 2 shows 2, then 1, and ends after two seconds. A fraction adds a
  // pass, so 2.5 takes three. Destruction is noticed at the next pass, up to a second late.
  for (; left > 0 && data.IsLife(); --left) {
    timeText->SetText(fmt::format("{}", left));
    co_await Seconds(1);
  }
  timeText->SetText("");
  // The loop also ends when the seed has been destroyed, and then no sunflower may follow.
  if (!data.IsLife()) co_return;
  PoolingManager::Take<Sunflower>(*sunflowerSource, Position()).Action();
  Require<ObjectManager>()->DestroyObject();
}

void Sunflower::Describe(Fields& fields) {
  fields.Required("goldSource", goldSource);
  fields.Required("posAttack", posAttack);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
  fields.Optional("stateSkill", stateSkill);
  fields.Optional("bonus", bonus);
}

void Sunflower::OnCreate() {
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipEvent(*this, stateSkill, [this] { Harvest(); });
}

void Sunflower::Action() {
  anim->PlayThenLoop(kIdleTrack, stateAppear, stateIdle);
  // Life starts only when the clip of its coming up has run its length.
  After(anim->Duration(stateAppear), [this] { Require<ObjectManager>()->Init(); });
}

bool Sunflower::CanAttack() const {
  return Base_Attack::CanAttack() && Require<Object_Data>()->IsLife();
}

bool Sunflower::Attack() {
  // No gold is added yet. `Harvest` does that when the clip reaches its event.
  anim->PlayOnce(kAttackTrack, stateSkill);
  return true;
}

void Sunflower::Harvest() const {
  PopAmount(
      *goldSource, *GamePlay_UIManager::Instance()->uiCanvas,
      PositionChanger::Change(posAttack->Position(), CameraManager::kMain, CameraManager::kUi),
      bonus);
  // Added at once and apart from the popped amount, which only shows it.
  GamePlay_Data::Instance()->AddGold(bonus);
}

void SunflowerSkin::OnCreate() {
  // Worlds count from 1 and the list from 0, so world 1 wears `skins[0]`. A world beyond the list
  // makes `at` throw.
  Require<Skeleton>()->SetSkin(skins.at(GameDatas::WorldCurrent() - 1));
}

}  // namespace tg
