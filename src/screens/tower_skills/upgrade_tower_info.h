#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

class Text;
class UpgradeTowerElement;
struct TowerDatabase;

/// The selected tower skill: what it does, and its price or why it can't be bought.
class UpgradeTowerInfo : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const UpgradeTowerElement& element);
  void Unlock();

 private:
  enum class State { owned, outOfOrder, tooDear, onOffer };

  State GetState() const;
  void Draw();

  Handle<UpgradeTowerElement> elementPreview;
  Handle<Text> titleText, describeText;
  std::vector<Handle<Text>> priceTexts;
  Handle<Object> buttonUnlock, noticeNotEnoughStar, noticeUnlockOrder, owned;
  const TowerDatabase* database = nullptr;
  int skill = 0;
};

}  // namespace tg
