#pragma once

#include <vector>

#include "foundation/events/event_id.h"
#include "platform/scene/component.h"

namespace tg {

/// Something that may have news for the player.
class INotice {
 public:
  virtual bool NoticeActivate() const = 0;

 protected:
  ~INotice() = default;
};

/// A red dot, shown while its target has news. It asks again at each of some events.
class NoticeNode : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup();

 private:
  Handle<Object> target;
  std::vector<EventID> eventsCatcher;
};

}  // namespace tg
