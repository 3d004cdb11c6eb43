#pragma once

#include "platform/scene/component.h"

namespace tg {

/// A place in a box, from (0, 0) at its lower left to (1, 1). Content writes it as [x, y], or as
/// `center` or sides joined by a dash: `top`, `bottom-left`.
struct Alignment : Vec2 {
  Alignment(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}
};

void Read(const Value& value, Alignment& alignment);

/// The box of an interface element. It hangs from an anchor in its parent's box, and its object's
/// own position is a free offset from there.
class Rect : public Component {
 public:
  enum class Stretch { none, x, y, both };

  void Describe(Fields& fields) override;

  Vec2 Size() const { return size; }
  /// In its object's own space.
  Box LocalBox() const { return {-Vec2(pivot) * size, (1.f - Vec2(pivot)) * size}; }
  Box WorldBox() const;
  bool Contains(Vec2 worldPoint) const;

  /// Takes its place, and on stretched axes its size, from its parent's box.
  void Resolve(const Box& parent);

  Vec2 size{0};
  Alignment anchor, pivot;
  Stretch stretch = Stretch::none;
  Box margin;            ///< Left free at each side of a stretched axis.
  bool catches = false;  ///< Whether it stops pointers without being a control.
  bool loose = false;    ///< Whether its parent's layout passes it by.
};

/// A component that sets the size of its rect, or places its children, whenever they are laid out.
class IArranger {
 public:
  virtual void Arrange(Rect& rect) = 0;

 protected:
  ~IArranger() = default;
};

/// Lays out an object and all below it that is switched on. Screen canvases get this every frame.
void LayOut(Object& object);

}  // namespace tg
