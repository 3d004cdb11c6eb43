#pragma once

#include <functional>

namespace tg {

class Tracked;
struct Equipment;

/// Calls `listener` with the saved piece whenever the wearer, level or rank of one changes.
void WatchPieces(const Tracked* owner, const std::function<void(const Equipment&)>& listener);

}  // namespace tg
