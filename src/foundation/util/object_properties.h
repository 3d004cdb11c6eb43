#pragma once

#include "platform/scene/component.h"

namespace tg {

/// Says where the middle of a body is, for shots to aim at and effects to appear on.
class ObjectProperties : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("offset", offset); }

  Vec3 Center() const { return Position() + Vec3(offset, 0); }

  Vec2 offset{0};
};

}  // namespace tg
