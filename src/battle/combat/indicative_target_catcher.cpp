/*
 * Turns a tap into a change of the shared mark, and shows that mark by the selection object and
 * the target's layer. ShowMark runs on every change event, so marking another object also unmarks
 * this one.
 */
#include "battle/combat/indicative_target_catcher.h"

#include "battle/combat/indicative_target.h"
#include "foundation/events/event_dispatcher.h"

namespace tg {

void IndicativeTargetCatcher::Describe(Fields& fields) {
  fields.Required("selection", selection);
  fields.Required("target", target);
}

void IndicativeTargetCatcher::OnStart() {
  // The layer must be read before ShowMark, which may replace it with the default one.
  layer = target->GetLayer();
  ShowMark();
  EventDispatcher::AddEvent(EventID::IndicativeTargetChanged, this, [this] { ShowMark(); });
}

void IndicativeTargetCatcher::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  IndicativeTargetManager::SetTarget(IndicativeTargetManager::Target() == target ? nullptr
                                                                                 : target.Get());
}

void IndicativeTargetCatcher::ShowMark() {
  const bool marked = IndicativeTargetManager::Target() == target;
  selection->SetActive(marked);
  target->SetLayer(marked ? layer : LayerNamed("Default"));
}

}  // namespace tg
