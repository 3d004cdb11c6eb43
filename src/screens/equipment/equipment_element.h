#pragma once

#include <array>

#include "foundation/data/equipment.h"
#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;
struct Sprite;

/// The tile that shows one piece: its picture and level, on the ground of its rank.
class EquipmentElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Equipment& piece);
  const Equipment& Piece() const { return equipment; }

 private:
  Handle<Image> icon, bg;
  Handle<Text> levelText;
  std::array<const Sprite*, kEquipmentRankMax> rankSprs{};
  Equipment equipment;
};

}  // namespace tg
