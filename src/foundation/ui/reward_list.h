#pragma once

#include <map>
#include <span>
#include <vector>

#include "foundation/data/gift.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace tg {

/// Shows one gift, and says what it is when tapped.
class GiftPreview : public Component {
 public:
  void Describe(Fields& fields) override;
  void Setup(const Gift& value);
  void OnClick();

  Gift gift;

 private:
  Handle<Text> countText;
};

/// Shows a row of gifts as its children, each with its own template.
class RewardList : public Component {
 public:
  void Setup(std::span<const Gift> gifts);

 private:
  std::map<const Template*, std::vector<Handle<GiftPreview>>> pool;
};

}  // namespace tg
