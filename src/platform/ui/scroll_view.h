#pragma once

#include <optional>

#include "platform/input/pointer_event.h"
#include "platform/ui/canvas_group.h"

namespace tg {

/// A window onto a larger child, which the player drags along one axis or turns the wheel over. The
/// content glides on when let go, and springs back from beyond its ends, in real time.
class ScrollView : public Mask, public IDrag {
 public:
  enum class Axis { x, y };

  void Describe(Fields& fields) override;
  void OnDisable() override;
  void OnLateFrame() override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Jumps back to where the content was laid out.
  void ScrollToStart() { JumpTo(0); }
  /// Jumps to where something in the content is as near the middle as the ends allow.
  void ScrollTo(const Object& object);

 protected:
  /// The offsets between which the content may rest.
  struct Span {
    float Clamp(float offset) const { return std::clamp(offset, low, high); }

    float low = 0, high = 0;
  };

  virtual Span Limits() const;
  /// Moves the content while no finger holds it.
  virtual void Coast(float step);
  virtual void OnRelease() {}
  /// Positive notches lead back toward the start.
  virtual void OnWheel(float notches);

  float Along(Vec2 vector) const { return vector[static_cast<int>(axis)]; }
  /// The sign of a change of offset that brings later content into view.
  float Onward() const { return axis == Axis::x ? -1 : 1; }
  float Offset() const { return Along(content->Owner().LocalPosition()); }
  /// The offset at which something in the content is in the middle of the view.
  float OffsetCentring(const Object& object) const;
  void JumpTo(float offset);
  void EaseTo(float offset, float step);

  Handle<Rect> content;
  float velocity = 0;

 private:
  struct Grip {
    int pointerId;
    float origin;      ///< Where the finger would be at offset 0.
    float lastOffset;  ///< In the previous frame.
  };

  void SetOffset(float offset);
  bool IsUnderPointer() const;

  Axis axis = Axis::y;
  std::optional<Grip> grip;
};

}  // namespace tg
