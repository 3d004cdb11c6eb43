#pragma once

#include "battle/waves/wave_plan.h"

namespace tg {

class Image;

/// The marker of an announced wave. It stands at the edge of the screen nearest to its road's
/// entry.
class Direct : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;
  void OnLateFrame() override;

  void Init(RoadCall road, float countdown);
  void TurnOff();

  /// The player's tap.
  void Select();
  void ShowSelected(bool selected);

  /// Pays more gold the more of the countdown is left.
  void CollectBonus();
  Vec2 GetClosetPoint(Vec2 point) const;

  RoadCall call;
  Handle<Object> transAnchor;  ///< A marker that this one keeps clear of, in the direction below.
  Vec2 dirAnchor{0};

 private:
  float Progress() const { return t / time; }

  Handle<Object> directionObj, bodyObj, idleObj, activeObj;
  Handle<Image> load;
  float time = 1, t = 0;
};

}  // namespace tg
