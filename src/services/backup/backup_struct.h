#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tg {

/// The progress that a backup holds, by plain save key. Quests, volumes, the language and the
/// lessons seen are not part of it, and a restore leaves them as they are.
struct BackupStruct {
  static BackupStruct Builder();
  /// Replaces the progress in the save. The frame's writes commit together, so it can't be left
  /// half done.
  void ForceData() const;

  std::map<std::string, int> keysInt;
  std::map<std::string, float> keysFloat;
  std::map<std::string, std::optional<std::string>> keysString;

 private:
  void LoadKeyInt();
  void LoadKeyString();
};

void to_json(nlohmann::json& json, const BackupStruct& record);
/// Throws unless the whole record is sound.
void from_json(const nlohmann::json& json, BackupStruct& record);

}  // namespace tg
