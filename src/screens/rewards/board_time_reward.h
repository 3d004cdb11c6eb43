#pragma once

#include <array>

#include "foundation/data/gift.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"

namespace tg {

class Image;
class RewardList;
class Text;

/// Two gifts that grow with the time since they were last claimed. It has news once they are full.
class BoardTimeReward : public Component, public IBoard, public INotice {
 public:
  static constexpr int kMaxHours = 6;

  void Describe(Fields& fields) override;
  void OnEnable() override { Restart(IEAction()); }
  void OnStart() override;
  bool NoticeActivate() const override;

  void Claim();

 private:
  static void Init();
  void Setup();
  Routine IEAction();

  Handle<RewardList> rewardList;
  Handle<Text> timeText, noticeText;
  Handle<Image> progress;
  std::array<Gift, 2> gifts;
};

}  // namespace tg
