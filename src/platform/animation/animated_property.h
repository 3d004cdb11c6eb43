#pragma once

#include <optional>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/assets/sprite.h"
#include "platform/scene/component.h"

namespace tg {

/// One property of one object that an animator drives. It rests at whatever value something else
/// last gave it, so code and layouts may still place an animated object.
class AnimatedProperty {
 public:
  /// Reports, at `where`, a property that the object does not have.
  AnimatedProperty(Object& object, Property property, const Value& where);

  bool Is(const Object& other, Property which) const {
    return object == &other && property == which;
  }

  /// Starts a frame's work, with `value` at rest.
  void Begin();
  /// What a key stands for: places and angles add to the rest pose, and scales multiply it.
  float Resolve(const Channel& channel, float time) const;
  /// Whether values between two keys mean anything.
  bool Blends() const { return property != Property::active && property != Property::sprite; }
  /// Gives `value` to the object.
  void Commit();

  /// Looks up the sprites that a channel names.
  void AddSprites(const Channel& channel);

  float value = 0, fadingFrom = 0;

 private:
  float Get() const;
  void Set(float to);
  float* LookField() const;

  Handle<Object> object;
  Property property;
  float rest = 0;
  std::optional<float> written;
  std::vector<const Sprite*> sprites;
};

}  // namespace tg
