#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/fields.h"
#include "platform/base/per_run.h"

// A content file is named by its path under content/ without ".yaml", as in "data/GameSettings".

namespace tg {

bool HasContent(std::string_view name);

/// Parsed once, and kept until the run ends.
const Node& LoadContent(std::string_view name);

/// The names of the files in a folder and below it, sorted.
std::vector<std::string> ListContent(std::string_view folder);

/// Stands `yaml` in for a file, which need not exist, for the rest of the run.
void OverrideContent(std::string_view name, const std::string& yaml);
/// How many times content has been stood in for this run, which tells whatever was made from
/// content whether it may be out of date.
int ContentOverrides();

/// Acts as if a folder were empty, for the rest of the run or until files are stood in for.
void HideContent(std::string_view folder);

/// A file read as a T, once a run.
template <class T>
const T& LoadAsset(std::string_view name) {
  struct Loaded : std::map<std::string, std::unique_ptr<T>, std::less<>> {};
  Loaded& loaded = PerRun<Loaded>();
  if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;
  auto asset = std::make_unique<T>();
  Read(Value(LoadContent(name)), *asset);
  return *loaded.emplace(name, std::move(asset)).first->second;
}

}  // namespace tg
