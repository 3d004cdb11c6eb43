#pragma once

#include <vector>

#include "foundation/data/world_reward_data.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"
#include "platform/animation/skeleton.h"

namespace tg {

class PopupWorldReward;
class Text;

/// A world's picture, which springs up and then idles.
class WorldAnimate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Action(); }

  void Action() { Require<Skeleton>()->PlayThenLoop(0, stateAppear, stateIdle); }
  Color GetColor() const { return Require<Skeleton>()->look.color; }
  void SetColor(Color color) { Require<Skeleton>()->look.color = color; }

 private:
  ClipName stateAppear, stateIdle;
};

/// One world's page: its stars if it is open, and otherwise what opens it.
class WorldMapElement : public Component, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override { Setup(); }

  void Setup();
  void Select();
  void ShowRewards();
  /// Whether one of its rewards waits to be collected.
  bool NoticeActivate() const override;

 private:
  bool IsOpen() const;
  std::string StarTotals() const;
  std::string UnlockNotice() const;

  Handle<Object> activeObj, deactiveObj;
  Handle<Text> noticeText, starCurrentText;
  std::vector<Handle<Text>> titleTexts;
  Handle<PopupWorldReward> popupReward;
  Handle<WorldAnimate> animate;
  int world = 0;
  std::vector<WorldRewardData::Star> stars;  ///< Needed to open it, counted over all worlds.
};

/// The worlds, a page each. It opens on the current one.
class BoardWorldMap : public Component, public IBoard, public INotice {
 public:
  void OnBegin() override;
  bool NoticeActivate() const override;
};

}  // namespace tg
