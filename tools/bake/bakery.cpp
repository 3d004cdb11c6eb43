/*
 * Keeps baked files up to date by comparing keys instead of doing the work again. Output records
 * each name as wanted, compares its stamp with the key, and runs the recipe only on a difference;
 * CachedOutput does the same but copies from the cache, which Cached fills on demand. Files are
 * written through MakeAtomically, so one that exists under its final name is complete. RemoveStale
 * relies on the recorded names, so it must come after the last Output of a bake.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <glib.h>

namespace tg {
namespace {

/// Beside each output, in this folder, lies the key that it was made from.
constexpr std::string_view kStampFolder = ".stamps";

/// Nobody ever sees a half-written file, even if the bake is killed.
void MakeAtomically(const fs::path& file, const Bakery::Recipe& recipe) {
  fs::create_directories(file.parent_path());
  std::random_device random;
  // The draft lies in the same folder so that the rename stays within one file system, and its
  // random name keeps bakes that run at once apart. It has the final extension because recipes may
  // look at it, as CachedOutput's does.
  const fs::path draft = file.parent_path() / fmt::format("draft-{:x}{:x}{}", random(), random(),
                                                          file.extension().string());
  try {
    recipe(draft);
    fs::rename(draft, file);
  } catch (...) {
    fs::remove(draft);
    throw;
  }
}

}  // namespace

Bakery::Bakery(fs::path content, const fs::path& build)
    : content(std::move(content)), output(build / "baked"), cache(build / "bake-cache") {
  if (!fs::is_directory(this->content)) {
    throw std::runtime_error(this->content.string() + ": no such folder");
  }
  fs::create_directories(output);
}

std::vector<fs::path> Bakery::Sources(std::string_view folder, std::string_view extension) const {
  std::vector<fs::path> files;
  if (!fs::is_directory(content / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

fs::path Bakery::Cached(const std::string& key, std::string_view extension,
                        const Recipe& recipe) const {
  fs::path file = cache / (key + std::string(extension));
  // Two bakes may both find the file missing and make it. That costs time but no harm, since the
  // key stands for the content and each rename puts a whole file in place.
  if (!fs::exists(file)) MakeAtomically(file, recipe);
  return file;
}

void Bakery::Output(const std::string& name, const std::string& key, const Recipe& recipe) {
  {
    const std::lock_guard lock(mutex);
    // The name is recorded even when the file turns out to be up to date, or RemoveStale would
    // delete it.
    if (!wanted.insert(name).second) throw std::runtime_error(name + " is baked twice");
  }
  const fs::path file = output / name, stamp = output / kStampFolder / name;
  if (fs::exists(file) && fs::exists(stamp) && ReadBytes(stamp) == key) return;

  // The old stamp goes first and the new one comes last. If the bake stops in between, the file
  // has no stamp and is made again, instead of passing for the result of a key that it doesn't
  // match.
  fs::remove(stamp);
  MakeAtomically(file, recipe);
  MakeAtomically(stamp, [&](const fs::path& draft) { WriteBytes(draft, key); });
}

void Bakery::CachedOutput(const std::string& name, const std::string& key, const Recipe& recipe) {
  Output(name, key, [&](const fs::path& file) {
    fs::copy_file(Cached(key, file.extension().string(), recipe), file);
  });
}

void Bakery::RemoveStale() {
  const std::lock_guard lock(mutex);
  // Files are gathered first and removed afterwards, because changing a folder while iterating
  // over it has no certain outcome.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(output)) {
    if (entry.is_directory()) continue;
    fs::path name = entry.path().lexically_relative(output);
    // A stamp is judged by its output's name: ".stamps/atlas/menus1.qoi" stays as long as
    // "atlas/menus1.qoi" is wanted. Drafts left by a killed bake match no name and go too.
    if (*name.begin() == kStampFolder) name = name.lexically_relative(kStampFolder);
    if (!wanted.contains(name.string())) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
}

std::string KeyOf(std::initializer_list<std::string_view> ingredients) {
  GChecksum* digest = g_checksum_new(G_CHECKSUM_SHA1);
  for (const std::string_view ingredient : ingredients) {
    const size_t size = ingredient.size();
    // The length goes in before the text, so that {"ab", "c"} and {"a", "bc"} give different keys.
    g_checksum_update(digest, reinterpret_cast<const guchar*>(&size), sizeof size);
    if (size > 0)
      g_checksum_update(digest, reinterpret_cast<const guchar*>(ingredient.data()), size);
  }
  std::string key = g_checksum_get_string(digest);
  g_checksum_free(digest);
  return key;
}

void ForEachFile(std::span<const fs::path> files,
                 const std::function<void(const fs::path&, size_t)>& job) {
  std::vector<std::string> errors(files.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The shared counter hands each index to one thread, which alone writes that slot of `errors`,
    // so no lock is needed.
    for (size_t i = next++; i < files.size(); i = next++) {
      try {
        job(files[i], i);
      } catch (const std::exception& error) {
        const std::string name = files[i].string();
        const bool named = std::string_view(error.what()).find(name) != std::string_view::npos;
        errors[i] = named ? error.what() : fmt::format("{}: {}", name, error.what());
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
    // The calling thread works too, so the files get done even if the number of cores is reported
    // as 0. The workers are joined at the end of this block, before `errors` is read.
    work();
  }
  std::erase(errors, "");
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

std::string AssetName(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the stream, so that a full disk shows in the check below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tg
