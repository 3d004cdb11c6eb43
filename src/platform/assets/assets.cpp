/*
 * Finds a run's YAML content by name and parses it on demand. The names on disk are listed at
 * first use, and LoadContent fills in a node when its file is first asked for. Overriding and
 * hiding change that same map, so every function here sees the result.
 */
#include "platform/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/paths.h"

namespace tg {
namespace {

constexpr std::string_view kExtension = ".yaml";

struct Files {
  Files() {
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ContentFolder(), missing)) {
      // The extra 1 drops the separator, so data/A.yaml under the content folder becomes
      // "data/A.yaml", and "data/A" once the extension is cut.
      std::string name = entry.path().string().substr(ContentFolder().string().size() + 1);
      if (!name.ends_with(kExtension)) continue;
      name.resize(name.size() - kExtension.size());
      nodes[name];
    }
  }

  /// Every file, with its node once that has been parsed.
  std::map<std::string, std::optional<Node>, std::less<>> nodes;
  int overrides = 0;
};

std::string ShownName(std::string_view name) {
  return fmt::format("content/{}{}", name, kExtension);
}

}  // namespace

bool HasContent(std::string_view name) { return PerRun<Files>().nodes.contains(name); }

const Node& LoadContent(std::string_view name) {
  auto& nodes = PerRun<Files>().nodes;
  const auto found = nodes.find(name);
  if (found == nodes.end()) Fail("{} is missing", ShownName(name));
  if (!found->second) {
    // The shown name already begins with "content/", hence the parent folder.
    const std::string yaml = ReadFile(ContentFolder().parent_path() / ShownName(name));
    found->second = Node::Parse(yaml, ShownName(name));
  }
  return *found->second;
}

std::vector<std::string> ListContent(std::string_view folder) {
  // The slash keeps "data" from matching "database/x".
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> names;
  for (const auto& [name, node] : PerRun<Files>().nodes) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

void HideContent(std::string_view folder) {
  // Erasing destroys the parsed nodes, so references that LoadContent gave for these names end
  // here.
  for (const std::string& name : ListContent(folder)) PerRun<Files>().nodes.erase(name);
}

void OverrideContent(std::string_view name, const std::string& yaml) {
  Files& files = PerRun<Files>();
  files.nodes[std::string(name)] = Node::Parse(yaml, ShownName(name));
  ++files.overrides;
}

int ContentOverrides() { return PerRun<Files>().overrides; }

}  // namespace tg
