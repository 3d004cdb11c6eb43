#pragma once

#include "foundation/ui/board_uis.h"
#include "platform/scene/component.h"

namespace tg {

/// The encyclopedia, whose tabs are `WikiTower` and `WikiEnemy`.
class BoardWiki : public Component, public IBoard {};

}  // namespace tg
