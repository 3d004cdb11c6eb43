/*
 * Keeps the mark in a single per-run slot, and posts the event only after storing it, so that
 * listeners who ask Target get the new one.
 */
#include "battle/combat/indicative_target.h"

#include "foundation/events/event_dispatcher.h"
#include "platform/scene/scene.h"

namespace tg::IndicativeTargetManager {
namespace {

struct Mark {
  Handle<Object> target;
};

}  // namespace

void Init() {
  Scene::Unloaded().AddForever([] { SetTarget(nullptr); });
}

Object* Target() { return PerRun<Mark>().target; }

void SetTarget(Object* target) {
  PerRun<Mark>().target = target;
  EventDispatcher::PostEvent(EventID::IndicativeTargetChanged, target);
}

}  // namespace tg::IndicativeTargetManager
