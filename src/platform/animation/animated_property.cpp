/*
 * Handles one animated value of an object as a float, whatever its kind. For each pose the
 * animator calls Begin, which finds the rest value, then Resolve, which turns keys into values,
 * and last Commit, which writes the result. The last value written is kept, to tell the animator's
 * own work from a change made elsewhere.
 */
#include "platform/animation/animated_property.h"

#include "platform/render/renderer.h"

namespace tg {
namespace {

// A sprite is animated as its position in `sprites`; this value stands for no choice.
constexpr float kNoSprite = -1;

}  // namespace

AnimatedProperty::AnimatedProperty(Object& target, Property property, const Value& where)
    : object(&target), property(property) {
  // These need no component, so there is nothing to check. The comparisons here and in Resolve
  // rely on the order of the values in Property.
  if (property <= Property::scaleY || property == Property::active) return;
  if (property == Property::sprite ? !target.Get<SpriteHolder>() : !LookField()) {
    where.Fail("'{}' has no {} to animate", target.Name(), where.Key());
  }
}

void AnimatedProperty::AddSprites(const Channel& channel) {
  for (const std::string& name : channel.names) {
    sprites.push_back(FindSprite(name));
    if (!sprites.back()) Value(*channel.source).Fail("there is no sprite '{}'", name);
  }
}

void AnimatedProperty::Begin() {
  // A value other than the last one written came from elsewhere and becomes the new rest. On the
  // first call `written` is empty, which differs from every number, so the object's value is
  // adopted.
  if (object && Get() != written) written = rest = Get();
  value = rest;
}

float AnimatedProperty::Resolve(const Channel& channel, float time) const {
  const float key = channel.curve.At(time);
  // With a key of 0.5, a place at rest at 3 becomes 3.5, and a scale at rest at 2 becomes 1.
  if (property <= Property::turn) return rest + key;
  if (property <= Property::scaleY) return rest * key;
  if (property != Property::sprite) return key;
  // The key counts within this channel's names, but the result must count within `sprites`, which
  // several channels may fill.
  const std::string& name = channel.names[static_cast<size_t>(key)];
  return static_cast<float>(std::ranges::find(sprites, name, &Sprite::name) - sprites.begin());
}

void AnimatedProperty::Commit() {
  if (!object || value == written) return;
  written = value;
  Set(value);
}

float AnimatedProperty::Get() const {
  switch (property) {
    case Property::x:
      return object->LocalPosition().x;
    case Property::y:
      return object->LocalPosition().y;
    case Property::turn:
      return object->Angle();
    case Property::scaleX:
      return object->Scale().x;
    case Property::scaleY:
      return object->Scale().y;
    case Property::active:
      return object->IsActive();
    case Property::sprite:
      // The holder is not asked, so the rest stays at kNoSprite, and Set leaves the last sprite
      // showing when no clip chooses one.
      return written.value_or(kNoSprite);
    default:
      return *LookField();
  }
}

void AnimatedProperty::Set(float to) {
  switch (property) {
    case Property::x:
      return object->SetLocalPosition(Vec2(to, object->LocalPosition().y));
    case Property::y:
      return object->SetLocalPosition(Vec2(object->LocalPosition().x, to));
    case Property::turn:
      return object->SetAngle(to);
    case Property::scaleX:
      return object->SetScale(Vec2(to, object->Scale().y));
    case Property::scaleY:
      return object->SetScale(Vec2(object->Scale().x, to));
    case Property::active:
      return object->SetActive(to != 0);
    case Property::sprite:
      if (to != kNoSprite) object->Get<SpriteHolder>()->SetSprite(sprites[static_cast<size_t>(to)]);
      return;
    default:
      *LookField() = to;
  }
}

float* AnimatedProperty::LookField() const {
  // A group's alpha goes before that of a renderer on the same object.
  if (auto* group = object->Get<DrawGroup>(); group && property == Property::alpha) {
    return &group->alpha;
  }
  auto* renderer = object->Get<Renderer>();
  if (!renderer) return nullptr;
  switch (property) {
    case Property::alpha:
      return &renderer->look.color.a;
    case Property::red:
      return &renderer->look.color.r;
    case Property::green:
      return &renderer->look.color.g;
    case Property::blue:
      return &renderer->look.color.b;
    case Property::brightness:
      return &renderer->look.brightness;
    default:
      return nullptr;
  }
}

}  // namespace tg
