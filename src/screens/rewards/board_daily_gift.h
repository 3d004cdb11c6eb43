#pragma once

#include <vector>

#include "foundation/data/gift.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/notice_node.h"

namespace tg {

class TemplatePreview;
class Text;

/// One gift for each day of play: a first week, and then the rest of a month, over and over.
class BoardDailyGift : public Component, public IBoard, public INotice {
 public:
  static constexpr int kFirstDayAfterWeek = 8, kLastDay = 30;

  static bool IsGiftWaiting();

  void Describe(Fields& fields) override;
  void OnStart() override { Setup(); }
  void OnBegin() override { Setup(); }
  bool NoticeActivate() const override { return IsGiftWaiting(); }

  void Setup();

 private:
  Handle<Object> gift7Days, gift30Days;
};

/// One day of a calendar.
class DailyGiftElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  bool Claimed() const;
  bool Claimable() const;
  void Claim();

 private:
  void Setup();
  void SetupState();

  Handle<Text> dayText;
  Handle<TemplatePreview> ren;
  Handle<Object> claimedObj, selectionObj;
  Gift gift;
  int day = 1;
};

/// The first week's calendar, whose days are their own buttons.
class DailyGift_7Days : public Component {};

/// The month's calendar, which has one button for all its days.
class DailyGift_30Days : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void Claim();

 private:
  void SetupState();

  Handle<Object> buttonClaim;
  std::vector<Handle<DailyGiftElement>> elements;
};

}  // namespace tg
