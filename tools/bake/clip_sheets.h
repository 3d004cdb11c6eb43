#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tg {

struct ClipSheetOptions {
  std::string only;                ///< Part of the drawings' names; empty for all.
  std::vector<std::string> clips;  ///< Empty for all.
  int frames = 10;
  float zoom = 1.2f;  ///< Pixels to an art unit.
};

/// Writes a picture for each baked drawing that names its rig in `data-rig`, with a row of poses
/// for each clip, and returns how many.
int WriteClipSheets(const std::filesystem::path& folder, const ClipSheetOptions& options);

}  // namespace tg
