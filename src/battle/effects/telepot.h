#pragma once

#include "platform/physics/trigger.h"
#include "platform/scene/template.h"

namespace tg {

class LineRenderer;
class PathRoad;

/// A teleporter. An enemy that enters walks on from the start of another road; anyone else comes
/// out at the exit.
class Telepot : public Trigger {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void OnTriggerEnter(Collider& visitor) override;
  void CallTelepotEffect(const Object& traveller) const;

  Handle<PathRoad> path;
  Handle<Object> endPos;
  const Template* effectSource = nullptr;
  Handle<LineRenderer> lineRenderer;
};

}  // namespace tg
