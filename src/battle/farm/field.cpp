/*
 * Takes a plot from free to sapling to mature and back. A tap on a free plot opens the seed table,
 * Plant fills the spots and starts IEGrow, and that routine ripens the crop after its time. The
 * next tap harvests it for gold. SetState keeps the plants and the plot's signs in step with the
 * state.
 */
#include "battle/farm/field.h"

#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/effects/amount_pop.h"
#include "battle/farm/seed_table.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/plant_database.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/camera_manager.h"
#include "platform/ui/text.h"

namespace tg {

void Plant::Describe(Fields& fields) {
  fields.Required("sapling", sapling);
  fields.Required("mature", mature);
}

void Plant::SetState(FieldState state) {
  sapling->SetActive(state == FieldState::sapling);
  mature->SetActive(state == FieldState::mature);
}

void Field::Describe(Fields& fields) {
  fields.Required("flags", flags);
  fields.Required("timer", timer);
  fields.Required("harvestObj", harvestObj);
  fields.Required("hint", hint);
  fields.Required("timeText", timeText);
  fields.Required("goldSource", goldSource);
}

void Field::OnPointerClick(const PointerEvent& event) {
  // The release at the end of a drag is not a tap.
  if (event.dragging) return;
  if (state == FieldState::mature) return Harvest();
  if (state == FieldState::free) Popup_UIs::OpenPopup<SeedTable>("SeedTable")->Setup(*this);
}

void Field::SetState(FieldState value) {
  state = value;
  // Plants have no look for a free plot; Harvest switches them off itself.
  if (state != FieldState::free) {
    for (tg::Plant* plant : plants) plant->SetState(state);
  }
  hint->SetActive(state == FieldState::free);
  timer->SetActive(state == FieldState::sapling);
  harvestObj->SetActive(state == FieldState::mature);
}

// Expects a free plot, since it adds to the plant list without clearing it.
void Field::Plant(const PlantDatabase& seed) {
  for (Object* spot : flags)
    plants.emplace_back(&PoolingManager::Take<tg::Plant>(*seed.source, *spot));
  goldBonus = seed.bonus;
  // The plants must already be in the list, because this gives each pooled one its young look.
  SetState(FieldState::sapling);
  AudioManager::PlaySoundStatic("shovel");
  StartRoutine(IEGrow(seed.timeGrow));
}

void Field::Harvest() {
  SetState(FieldState::free);
  // The plants are switched off while the list still holds them, or they would stay in view after
  // the clear.
  for (tg::Plant* plant : plants) plant->Owner().SetActive(false);
  plants.clear();
  // The label lives on the UI canvas, so the plot's position is converted from the main camera to
  // the UI camera.
  PopAmount(*goldSource, *GamePlay_UIManager::Instance()->uiCanvas,
            PositionChanger::Change(Position(), CameraManager::kMain, CameraManager::kUi),
            goldBonus);
  AudioManager::PlaySoundStatic("collect_coin");
  GamePlay_Data::Instance()->AddGold(goldBonus);
}

Routine Field::IEGrow(int seconds) {
  // Three seconds show 3, 2, 1 and then the crop is ripe; a time of 0 ripens it without a wait.
  for (int left = seconds; left > 0; --left) {
    timeText->SetText(std::to_string(left));
    co_await Seconds(1);
  }
  SetState(FieldState::mature);
  AudioManager::PlaySoundStatic("completed");
}

}  // namespace tg
