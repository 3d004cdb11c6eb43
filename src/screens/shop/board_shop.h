#pragma once

#include "foundation/ui/board_uis.h"

namespace tg {

/// The shop, whose tabs are crystals, gems, items and chests. Nothing is sold for money: the first
/// tab leads to where crystals are earned.
class BoardShop : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;

 private:
  /// Closes the shop and every board beneath it.
  void GoToStages();
};

}  // namespace tg
