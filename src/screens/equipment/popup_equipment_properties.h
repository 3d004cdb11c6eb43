#pragma once

#include <string>

#include "foundation/data/equipment_id.h"
#include "platform/scene/component.h"

namespace tg {

class Text;
struct HeroDatabase;

/// The sum of all that a hero wears, and the set bonuses that it earns.
class PopupEquipmentProperties : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const HeroDatabase& hero);
  /// A set's first (1) or second bonus.
  static std::string GetDescribeCombineGroup(EquipmentGroupID group, int type);

 private:
  Handle<Text> descriptionText;
};

}  // namespace tg
