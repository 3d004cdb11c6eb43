#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/assets/sprite.h"

namespace tg {

/// A sheet's pixels as they go to the graphics device: the picture, then its smaller copies, each
/// half the size of the one before. Premultiplied RGBA, the top row first.
struct SheetPixels {
  struct Level {
    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;
  };

  std::vector<Level> levels;

  /// Adds `count` smaller copies, each pixel the mean of four.
  void AddSmallerCopies(int count);
};

/// Decodes sheets on worker threads, in the order asked, so that the thread that draws only has to
/// hand them to the driver. What it decodes it keeps until told to forget it.
class SheetLoader {
 public:
  /// `smallerCopies` of each sheet are made along with it.
  SheetLoader(int workers, int smallerCopies);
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
  };

  void Work();

  const int smallerCopies;
  std::mutex mutex;
  std::condition_variable wanted, decoded;
  std::deque<const Sheet*> queue;
  std::unordered_map<const Sheet*, Entry> entries;
  bool stopping = false;
  std::vector<std::thread> workers;
};

}  // namespace tg
