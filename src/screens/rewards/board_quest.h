#pragma once

#include <vector>

#include "foundation/data/quest_type.h"
#include "foundation/time/date_time.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"
#include "foundation/ui/tabs_manager.h"

namespace tg {

class Image;
class RewardList;
class Template;
class Text;
struct QuestData;

/// The board of quests. It has news while any quest of any world can be claimed.
class BoardQuest : public Component, public IBoard, public INotice {
 public:
  bool NoticeActivate() const override;
};

/// One quest's row. It pays once, then once more for a video, and then hides.
class QuestElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const QuestData& quest);
  void Claim();
  void ClaimByAds();

 private:
  void ClaimReward(const QuestData& quest);

  Handle<Text> rankText, describeText, progressText;
  Handle<Image> progress;
  Handle<RewardList> rewardList;
  Handle<Object> buttonClaim, buttonClaimByAds, claimableObj;
  const QuestData* questData = nullptr;
};

/// One tab of quests, with those that can be claimed first. The rows then keep their places until
/// the day or the world changes.
class QuestGenerator : public Component, public ITab, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override { Refresh(); }
  void OnBegin() override {}
  bool NoticeActivate() const override;

  void Generate();

 private:
  void Refresh();

  QuestType questType = QuestType::daily;
  const Template* questItemSource = nullptr;
  Handle<Object> questParent, emptyObj;
  std::vector<Handle<QuestElement>> questItemObjs, questItems;
  DateTime dayShown;
  int worldShown = 0;
};

/// A label that counts down to midnight, when the daily quests start over.
class QuestTimer : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { Restart(IECountTime()); }

 private:
  Routine IECountTime();

  Handle<Text> timeResetText;
};

}  // namespace tg
