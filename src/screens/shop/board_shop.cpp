#include "screens/shop/board_shop.h"

#include "foundation/save/game_purchaser.h"

namespace tg {

void BoardShop::Describe(Fields& fields) {
  fields.Action<int>("Open", &GamePurchaser::OpenShop);
  fields.Action("GoToStages", this, &BoardShop::GoToStages);
}

void BoardShop::GoToStages() {
  Board_UIs& boards = *Board_UIs::Instance();
  // The shop goes last, so that no other board comes to the top on the way.
  for (const auto& board : boards.Owner().Children()) {
    if (board.get() != &Owner()) boards.CloseBoard(*board);
  }
  boards.CloseBoard(Owner());
}

}  // namespace tg
