/*
 * Settles interface boxes from the top down, then lets arrangers correct them on the way back up.
 * LayOut starts at one object, and LayOutIn resolves each rect against its parent's local box
 * before it enters the children, so that a child reads a box that is already in place. Arrangers
 * run after the children, whose sizes they may need.
 */
#include "platform/ui/rect.h"

namespace tg {
namespace {

void LayOutIn(Object& object, const Box& parent) {
  Rect* rect = object.Get<Rect>();
  if (rect) rect->Resolve(parent);
  const auto layOutChildren = [&](bool all) {
    for (const auto& child : object.Children()) {
      if (!child->IsActive() || !(all || (child->Get<Rect>() && child->Get<Rect>()->loose)))
        continue;
      LayOutIn(*child, rect ? rect->LocalBox() : Box{});
    }
  };
  layOutChildren(true);
  if (!rect) return;
  const Vec2 before = rect->size;
  object.ForEach<IArranger>([rect](IArranger& arranger) { arranger.Arrange(*rect); });
  // A new size makes the children's places stale. Only the loose ones are resolved again, since
  // that would undo the places an arranger has given the others.
  if (rect->size != before) layOutChildren(false);
}

}  // namespace

void Read(const Value& value, Alignment& alignment) {
  // The cast picks the overload for a plain vector; without it this would call itself for ever.
  if (value.IsList()) return Read(value, static_cast<Vec2&>(alignment));
  alignment = {};
  std::string_view rest = value.Text();
  while (!rest.empty()) {
    const std::string_view word = rest.substr(0, rest.find('-'));
    // The last word has no dash after it, hence the min. "bottom-left" sets y to 0, then x to 0,
    // while "top" leaves x at 0.5.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    if (word == "left" || word == "right") {
      alignment.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      alignment.y = word == "top";
    } else if (word != "center") {
      value.Fail("'{}' is not a side", word);
    }
  }
}

void Rect::Describe(Fields& fields) {
  fields.Optional("size", size);
  // The pivot follows the anchor unless it is written itself, so it has to be read afterwards.
  if (fields.Optional("anchor", anchor)) pivot = anchor;
  fields.Optional("pivot", pivot);
  fields.Optional("stretch", stretch);
  if (const auto given = fields.Take("margin")) {
    margin = given->IsList() ? given->As<Box>() : Box{given->As<Vec2>(), given->As<Vec2>()};
  }
  fields.Optional("catches", catches);
  fields.Optional("loose", loose);
}

Box Rect::WorldBox() const {
  const Affine toWorld = Owner().LocalToWorld();
  const Vec2 a = toWorld * LocalBox().min, b = toWorld * LocalBox().max;
  return {glm::min(a, b), glm::max(a, b)};
}

bool Rect::Contains(Vec2 worldPoint) const {
  const Affine toLocal = Owner().LocalToWorld().Inverse();
  return toLocal.x != Vec2(0) && LocalBox().Contains(toLocal * worldPoint);
}

void Rect::Resolve(const Box& parent) {
  Vec2 place = parent.min + parent.Size() * Vec2(anchor);
  for (const int axis : {0, 1}) {
    if (stretch != Stretch::both && stretch != (axis == 0 ? Stretch::x : Stretch::y)) continue;
    // A parent 300 wide with margins of 10 and 20 gives a width of 270, and a pivot of 0.5 then
    // lies 145 from its left edge. The anchor has no say on this axis.
    size[axis] = parent.Size()[axis] - margin.min[axis] - margin.max[axis];
    place[axis] = parent.min[axis] + margin.min[axis] + size[axis] * pivot[axis];
  }
  Owner().SetAnchor(place);
}

void LayOut(Object& object) {
  // Its place may have come from its parent's layout, which is not run here.
  const Rect* above = object.Parent() ? object.Parent()->Get<Rect>() : nullptr;
  const bool placed = above && above->Get<IArranger>();
  const Vec2 place = object.Anchor();
  LayOutIn(object, above ? above->LocalBox() : Box{});
  if (placed) object.SetAnchor(place);
}

}  // namespace tg
