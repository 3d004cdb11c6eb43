#pragma once

#include "foundation/ui/notice_node.h"

namespace tg {

class CountDown;
class Text;

/// Gems for watching a video: more for each one of a day, until the day's videos run out. The day
/// ends at the device's midnight.
class GemShopVideoElement : public Component, public INotice {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Setup(); }
  bool NoticeActivate() const override;

  int Bonus() const;
  void WatchVideo();

 private:
  void Setup();
  void Claim();

  Handle<Text> amountText, titleText;
  Handle<Object> buttonWatchVideo;
  Handle<CountDown> timer;
  int amount = 0, max = 10;
};

}  // namespace tg
