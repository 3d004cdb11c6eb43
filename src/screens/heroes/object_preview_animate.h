#pragma once

#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/scene/routine.h"

namespace tg {

/// Makes a figure in a menu show off when it appears, and again every now and then.
class ObjectPreviewAnimate : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateActions", stateActions); }
  void OnEnable() override { StartRoutine(IEAction()); }

 private:
  Routine IEAction();

  std::vector<ClipName> stateActions;
};

}  // namespace tg
