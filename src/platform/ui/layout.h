#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace tg {

/// Places the children of its object that have rects and are switched on: in a row, a column, or a
/// grid whose cells are as large as the largest child.
class Layout : public Component, public IArranger {
 public:
  enum class Direction { row, column, grid };

  void Describe(Fields& fields) override;
  void Arrange(Rect& rect) override;

 private:
  Vec2 Measure(const Rect& rect);
  Vec2 CellOf(const Rect& item) const;

  Direction direction = Direction::row;
  Vec2 spacing{0}, padding{0};
  Alignment align;
  int columns = 0;  ///< Of a grid; 0 for as many as fit.
  Rect::Stretch fit =
      Rect::Stretch::none;  ///< The axes on which its rect takes the size of its contents.

  std::vector<Rect*> items;
  Vec2 largest{0};
  int across = 1;
};

}  // namespace tg
