#pragma once

#include "platform/scene/component.h"

namespace tg {

class Text;

/// Stands where a unit fell, counts down, and brings it back.
class TombstoneRevival : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTarget(Object& unit, float time) { Restart(IECount(&unit, time)); }

 private:
  Routine IECount(Handle<Object> unit, float time);

  Handle<Text> timeText;
};

}  // namespace tg
