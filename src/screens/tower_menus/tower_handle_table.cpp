/*
 * Runs a ring menu that follows one placement and turns taps on its buttons into actions. Opening
 * sets the target and activates the ring; closing is the same Setup call with null. A button
 * passes its tap up to the table, which highlights it or runs its Action and EndAction.
 */
#include "screens/tower_menus/tower_handle_table.h"

#include "battle/controller/game_play_data.h"
#include "battle/placement/tower_placement.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/ui/hover_over.h"
#include "foundation/util/phase_input.h"
#include "platform/input/input.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace tg {

void TowerHandleElement::Describe(Fields& fields) {
  fields.Required("selectedObj", selectedObj);
  fields.Optional("confirm", confirm);
  fields.Action("Press", this, &TowerHandleElement::Press);
}

void TowerHandleElement::Press() { Owner().RequireInParents<TowerHandleTable>()->Select(this); }

bool TowerHandleElement::CanPay(int price) { return GamePlay_Data::Instance()->Gold() >= price; }

void TowerHandleElement::Pay(int price) { GamePlay_Data::Instance()->AddGold(-price); }

void TowerHandleElement::ShowPrice(Text& label, int price, bool affordable) {
  label.SetText(std::to_string(price));
  label.look.color = affordable ? kWhite : kRed;
}

void TowerHandleTable::OnFrame() {
  // A tap that is over within one frame has opened the ring by the time its press is seen here.
  const bool justOpened = Clock::Frame() == openedOn;
  if (Input::IsDown() && !justOpened && !PhaseInput::IsPointerOverObject(Owner())) Free();
}

// The target needs no null check, because Setup keeps the ring active only while it has one.
void TowerHandleTable::OnLateFrame() { HoverOver(*Require<Rect>(), target->Center()); }

void TowerHandleTable::Setup(TowerPlacement* placement) {
  if (locked) return;
  if (target) target->ShowRange(false);
  // Reopening over the same placement keeps the highlighted button; moving elsewhere or closing
  // clears it.
  if (placement != target) Highlight(nullptr);
  target = placement;
  Owner().SetActive(placement);
  if (!placement) return;
  openedOn = Clock::Frame();
  placement->ShowRange(true);
  AudioManager::PlaySoundStatic("shovel");
}

void TowerHandleTable::Free() { Setup(nullptr); }

void TowerHandleTable::Select(TowerHandleElement* element) {
  if (elementLocked && element != elementLocked) return;
  // With confirm set, the first tap makes the button current and stops here; the second finds it
  // current and goes on to act. With confirm off, the first tap acts. Null just clears the
  // highlight.
  if (!element || (element != elementCurrent && element->confirm)) return Highlight(element);
  // Cleared before acting, so a ring that stays open needs two taps again.
  Highlight(nullptr);
  element->Action();
  element->EndAction();
}

void TowerHandleTable::Highlight(TowerHandleElement* element) {
  if (elementCurrent) elementCurrent->Selected(false);
  elementCurrent = element;
  if (element) element->Selected(true);
}

}  // namespace tg
