#pragma once

#include "foundation/util/singleton.h"
#include "platform/animation/skeleton.h"

namespace tg {

class Rect;

/// The pointing hand of the lessons. It moves in real time, and the map holds still while it shows.
class Hand : public Singleton<Hand> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Taps on a point of the interface, and darkens the rest of the screen.
  void Hint(Vec2 position);
  /// Drags from one point to another, again and again.
  void Hint(Vec2 position1, Vec2 position2);
  void TurnOff();
  void SetHandPosition(Vec2 position, Vec2 posTarget);

  /// The gesture that it shows, or showed last.
  Vec2 From() const { return from; }
  Vec2 To() const { return to; }

 private:
  Routine IEHint();
  Routine IEPlay(ClipName clip);

  ClipName stateDown = "down", stateUp = "up";
  Handle<Rect> line;
  Handle<Object> panel, maskObj;
  Handle<Skeleton> animate;
  Vec2 from{0}, to{0};
  bool holdsCamera = false;
};

}  // namespace tg
