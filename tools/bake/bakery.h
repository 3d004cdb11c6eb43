#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

namespace fs = std::filesystem;

/// The folders of one bake, with the means to do no work twice. Results are kept in a cache under
/// a key that digests all that went into them; several bakes may share that cache at once. Every
/// member may be called from any thread.
class Bakery {
 public:
  /// Writes one file to the path that it is given, which ends in the right extension.
  using Recipe = std::function<void(const fs::path& file)>;

  /// Bakes into `build`/baked, with its cache in `build`/bake-cache.
  Bakery(fs::path content, const fs::path& build);

  /// The files of one extension (".svg") anywhere under a folder of the content, sorted.
  std::vector<fs::path> Sources(std::string_view folder, std::string_view extension) const;

  /// The cache's file for `key`, made by `recipe` if it is not there yet.
  fs::path Cached(const std::string& key, std::string_view extension, const Recipe& recipe) const;

  /// Brings the output `name` ("music/title.ogg") up to date, by `recipe` if its key has changed.
  void Output(const std::string& name, const std::string& key, const Recipe& recipe);

  /// As `Output`, through the cache: for whatever is slow to make.
  void CachedOutput(const std::string& name, const std::string& key, const Recipe& recipe);

  /// Removes the outputs that this bake did not ask for.
  void RemoveStale();

  const fs::path content, output, cache;

 private:
  std::mutex mutex;
  std::set<std::string> wanted;  ///< The outputs asked for so far.
};

/// A cache key. Its first ingredient names the recipe and its version ("art 1"): raise the number
/// whenever the recipe's results change.
std::string KeyOf(std::initializer_list<std::string_view> ingredients);

/// Runs `job` for each file (with its index) on all cores. When every job is over, throws one error
/// that lists each failure after the name of its file.
void ForEachFile(std::span<const fs::path> files,
                 const std::function<void(const fs::path& file, size_t index)>& job);

/// The name that the game knows a source by: "ui/panel" for `folder`/ui/panel.svg.
std::string AssetName(const fs::path& file, const fs::path& folder);

std::string ReadBytes(const fs::path& file);
void WriteBytes(const fs::path& file, std::string_view bytes);

}  // namespace tg
