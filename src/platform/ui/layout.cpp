/*
 * Measures the active children that have rects and aren't loose, optionally fits the rect to them,
 * then anchors each in its cell from the top left. Measure has to run first, because it fills
 * `items`, `largest` and `across`, which the placing relies on.
 */
#include "platform/ui/layout.h"

namespace tg {

void Layout::Describe(Fields& fields) {
  fields.Required("direction", direction);
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("align", align);
  fields.Optional("columns", columns);
  fields.Optional("fit", fit);
}

void Layout::Arrange(Rect& rect) {
  const Vec2 contents = Measure(rect);
  if (fit == Rect::Stretch::x || fit == Rect::Stretch::both)
    rect.size.x = contents.x + 2 * padding.x;
  if (fit == Rect::Stretch::y || fit == Rect::Stretch::both)
    rect.size.y = contents.y + 2 * padding.y;

  // The alignment shares out the space left over: with 40 to spare, 0.5 moves the contents by 20.
  const Vec2 corner =
      rect.LocalBox().min + padding + (rect.size - 2.f * padding - contents) * Vec2(align);
  Vec2 pen(corner.x, corner.y + contents.y);
  for (int i = 0; i < std::ssize(items); ++i) {
    const Rect& item = *items[i];
    const Vec2 cell = CellOf(item);
    const Vec2 within = direction == Direction::grid ? Vec2(0.5f) : Vec2(align);
    item.Owner().SetAnchor(pen - Vec2(0, cell.y) + (cell - item.size) * within +
                           item.size * Vec2(item.pivot));
    pen.x += cell.x + spacing.x;
    // A row has `across` equal to its item count and doesn't wrap before its end; a column has 1
    // and wraps after each item.
    if ((i + 1) % across == 0) pen = {corner.x, pen.y - cell.y - spacing.y};
  }
}

Vec2 Layout::Measure(const Rect& rect) {
  items.clear();
  largest = Vec2(0);
  // Starting one spacing short offsets the one added after the last item: 10 and 20 with a spacing
  // of 5 give 35.
  Vec2 sum = -spacing;
  for (const auto& child : Owner().Children()) {
    Rect* item = child->IsActive() ? child->Get<Rect>() : nullptr;
    if (!item || item->loose) continue;
    items.push_back(item);
    largest = glm::max(largest, item->size);
    sum += item->size + spacing;
  }
  if (items.empty()) return Vec2(0);

  across = direction == Direction::row ? items.size() : 1;
  if (direction == Direction::row) return {sum.x, largest.y};
  if (direction == Direction::column) return {largest.x, sum.y};
  // At least 1, so that empty items can't cause a division by zero. A width of 100 without
  // padding, items of 30 and a spacing of 10 give 110 / 40, so 2 columns; 5 items then need 3
  // rows.
  const Vec2 pitch = glm::max(largest + spacing, Vec2(1));
  across = columns > 0
               ? columns
               : std::max(1, static_cast<int>((rect.size.x - 2 * padding.x + spacing.x) / pitch.x));
  return pitch * Vec2(across, (items.size() + across - 1) / across) - spacing;
}

Vec2 Layout::CellOf(const Rect& item) const {
  return {direction == Direction::row ? item.size.x : largest.x,
          direction == Direction::column ? item.size.y : largest.y};
}

}  // namespace tg
