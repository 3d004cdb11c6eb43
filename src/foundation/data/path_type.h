#pragma once

namespace tg {

/// The kinds of road. Each kind of enemy keeps to one.
enum class PathType { road, sea };

}  // namespace tg
