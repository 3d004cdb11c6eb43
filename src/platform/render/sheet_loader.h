#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/render/surface.h"

namespace tg {

/// A sheet's pixels as they go to the graphics device: the picture, then its smaller copies, each
/// half the size of the one before. Premultiplied RGBA, the top row first.
class SheetPixels {
 public:
  struct Level {
    glm::ivec2 size{0};
    std::span<const uint32_t> pixels;
  };

  SheetPixels(glm::ivec2 size, std::vector<uint32_t> pixels);
  /// Takes a decoded RGBA picture whose rows lie one after another, its pixels the first level.
  explicit SheetPixels(Surface picture);
  SheetPixels(const SheetPixels&) = delete;
  SheetPixels(SheetPixels&&) = default;
  SheetPixels& operator=(SheetPixels&&) = default;
  ~SheetPixels() = default;

  /// Adds `count` smaller copies, each pixel the mean of four.
  void AddSmallerCopies(int count);

  const std::vector<Level>& Levels() const { return levels; }

 private:
  std::vector<Level> levels;
  // What the levels lie in. Moving either leaves its pixels where they are.
  Surface picture;
  std::vector<std::vector<uint32_t>> owned;
};

/// Decodes sheets on worker threads, in the order asked, so that the thread that draws only has to
/// hand them to the driver. What it decodes it keeps until told to forget it.
///
/// A sheet that is not urgent waits while those being decoded and those not yet forgotten come to
/// `budget` bytes of whole-sized pixels (unless there are none), so that a few large sheets asked
/// for at once are not all held at the same moment. An urgent one goes at once.
class SheetLoader {
 public:
  /// `smallerCopies` of each sheet are made along with it.
  SheetLoader(int workers, int smallerCopies, size_t budget = SIZE_MAX);
  SheetLoader(const SheetLoader&) = delete;
  ~SheetLoader();

  /// Queues a sheet, unless it is queued or decoded already. An urgent one goes before the rest.
  void Request(const Sheet& sheet, bool urgent = false);
  /// Its pixels, or null while they are not decoded yet.
  std::shared_ptr<const SheetPixels> Find(const Sheet& sheet);
  /// Its pixels, waiting for them (and asking first, if need be). A sheet that can't be read fails.
  std::shared_ptr<const SheetPixels> Wait(const Sheet& sheet);
  /// Lets its pixels go, once whoever holds them is done.
  void Forget(const Sheet& sheet);

 private:
  struct Entry {
    std::shared_ptr<const SheetPixels> pixels;
    std::string error;
    bool done = false;
    size_t held = 0;  ///< What it counts against the budget while decoded, or decoded and kept.
  };

  /// The next sheet that may start now, taken from its queue; null if none may.
  const Sheet* Next();
  void Release(Entry& entry);
  void Work();

  const int smallerCopies;
  const size_t budget;
  std::mutex mutex;
  std::condition_variable wanted, decoded;
  std::deque<const Sheet*> urgent, queue;
  size_t heldBytes = 0;
  std::unordered_map<const Sheet*, Entry> entries;
  bool stopping = false;
  std::vector<std::thread> workers;
};

}  // namespace tg
