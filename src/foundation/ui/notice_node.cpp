/*
 * Switches its own object on or off by the target's answer, at the start and at each event listed.
 */
#include "foundation/ui/notice_node.h"

#include "foundation/events/event_dispatcher.h"
#include "platform/base/log.h"

namespace tg {

void NoticeNode::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Optional("eventsCatcher", eventsCatcher);
}

void NoticeNode::OnStart() {
  Setup();
  for (const EventID id : eventsCatcher) EventDispatcher::AddEvent(id, this, [this] { Setup(); });
}

void NoticeNode::Setup() {
  // Without a target, the object's name is logged and its state stays as it was.
  if (!target) return Log::Error("{}", Owner().Name());
  Owner().SetActive(target->Require<INotice>()->NoticeActivate());
}

}  // namespace tg
