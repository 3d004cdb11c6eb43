#pragma once

#include <vector>

#include "foundation/data/gift.h"
#include "foundation/data/quest_type.h"
#include "foundation/data/record.h"
#include "foundation/events/event_id.h"
#include "foundation/time/date_time.h"

namespace tg {

/// A goal with gifts, which can be claimed once and then once more for a video. quest_kinds.h has
/// the kinds.
struct QuestData : Record {
  static constexpr int kEveryWorld = -1;

  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override { return {TextKey()}; }

  /// What its flags are saved under.
  std::string Name() const;
  virtual std::string Description() const;
  virtual int Current() const = 0;
  /// From 0 to 1.
  float Progress() const;

  bool Claimed() const;
  void SetClaimed(bool value) const;
  bool ClaimedByAds() const;
  void SetClaimedByAds(bool value) const;
  bool CanClaim() const { return Current() >= max && !Claimed(); }
  bool CanClaimByAds() const { return Claimed() && !ClaimedByAds(); }
  /// Whether it still offers something.
  bool Activate() const { return !Claimed() || !ClaimedByAds(); }

  /// When a daily quest next starts over.
  DateTime TimeQuest() const;
  void SetTimeQuest(DateTime value) const;
  /// Starts a daily quest over if its day has passed.
  void CheckQuest() const;
  void ResetQuest() const;

  QuestType questType = QuestType::none;
  std::vector<EventID> eventIDs;  ///< On which its row redraws.
  int world = kEveryWorld;
  std::vector<Gift> gifts;
  int max = 0;  ///< The goal for `Current`.

 protected:
  virtual std::string TextKey() const = 0;
  virtual void OnResetQuest() const {}
};

}  // namespace tg
