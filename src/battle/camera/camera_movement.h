#pragma once

#include <functional>
#include <vector>

#include "foundation/util/singleton.h"

namespace tg {

class Camera;

/// Things that must all hold for the player to move the camera.
struct CameraConditions : std::vector<std::function<bool()>> {
  bool AllHold() const {
    return std::ranges::all_of(*this, [](const auto& holds) { return holds(); });
  }
};

/// Pans the battle's camera rig: the map sticks to the finger, stays within its bounds and glides
/// on after a flick. While an order is dragged, it scrolls when the pointer nears an edge.
class Camera_Movement : public Singleton<Camera_Movement> {
 public:
  /// Of the pan and the zoom together.
  static bool Active() { return Instance() && Instance()->IsEnabled(); }
  static void SetActive(bool value);
  static void SetCenter() { Instance()->Owner().SetPosition(Vec2(0)); }
  /// Whether the pointer is over something on these layers, or is dragging an order.
  static bool IsBlocked(LayerMask mask);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  /// The place for the rig nearest to `point` from which a view of that size stays in bounds.
  Vec2 GetPosInMap(Vec2 point, float size) const;
  Vec2 GetPosInMap(Vec2 point) const;
  void MoveTo(Vec2 point) { Owner().SetPosition(GetPosInMap(point)); }

  /// Whether the point lies well inside the view.
  bool PosInCamera(Vec2 point) const;
  /// The place for the rig nearest to where it is from which all of `box` shows.
  Vec2 GetPosCameraAnchorBounds(const Box& box) const;
  void SetPositionAnchorBounds(const Box& box) { SetSmoothPosition(GetPosCameraAnchorBounds(box)); }
  void SetSmoothPosition(Vec2 point) { Restart(IEGlideTo(point)); }
  void MoveScreenToMouse();
  void StopMove() { StopRoutines(); }

  CameraConditions conditions;
  std::function<bool()> canSlide;  ///< May forbid the scrolling at the edges.

 private:
  bool IsAllowed() const { return conditions.AllHold() && !IsBlocked(layerBlock); }
  Vec2 Pointer() const;
  Vec2 HalfView() const;
  void DragMap();
  void ScrollAtEdge();
  Routine MoveAdd();
  Routine IEGlideTo(Vec2 point);

  LayerMask layerBlock;
  Box bounds;
  float speedMoveScreenToMouse = 5, friction = 0.1f;
  Handle<Camera> cameraView;

  Vec2 pushPosition{0};  ///< The point of the map that the finger holds.
  Vec2 direction{0};     ///< The last step of the drag.
  int touchCount = 0;
  bool putMap = false, holdMap = false;
};

}  // namespace tg
