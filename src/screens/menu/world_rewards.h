#pragma once

#include "foundation/ui/element_struct.h"
#include "platform/scene/component.h"

namespace tg {

class RewardList;
class Text;
struct WorldRewardData;

/// One world reward: the stars that it still asks for, or its claim button, or a tick.
class WorldRewardElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const WorldRewardData& reward);
  void Claim();

 private:
  Handle<Text> starText;
  Handle<Object> buttonClaim, collectedObj;
  Handle<RewardList> rewardList;
  const WorldRewardData* data = nullptr;
};

/// The list of a world's rewards. It opens at the first that has not been collected.
class PopupWorldReward : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("elementStruct", elementStruct); }

  void Setup(int world);

 private:
  ElementStruct<WorldRewardElement> elementStruct;
};

}  // namespace tg
