#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/assets/sprite.h"

namespace tg {

/// Rows of one level of a sheet, as they go to the graphics device: level 0 is the picture, and
/// each after it a copy half the size of the one before. Premultiplied RGBA, the top row first.
struct SheetBand {
  int level = 0;
  int row = 0;         ///< The first of them.
  glm::ivec2 size{0};  ///< The level's.
  std::vector<uint32_t> pixels;
};

/// Decodes sheets on worker threads, in the order asked, into bands of rows that the thread that
/// draws only has to hand to the driver. A sheet is never held whole: a worker stops while what it
/// has decoded of a sheet and not yet handed over comes to `heldBytes`, and goes on as that is
/// taken.
class SheetLoader {
 public:
  /// Each sheet comes with `smallerCopies` copies.
  SheetLoader(int workers, int smallerCopies, size_t heldBytes);
  SheetLoader(const SheetLoader&) = delete;
  ~SheetLoader();

  /// Queues a sheet, unless it is queued or being decoded already. An urgent one goes before the
  /// rest. Levels before `first` are left out, such as a large picture's whole-sized one.
  void Request(const Sheet& sheet, bool urgent = false, int first = 0);
  /// Whether a worker has begun it, so that its bands come soon.
  bool Begun(const Sheet& sheet);

  struct Taken {
    std::optional<SheetBand> band;
    bool done = false;  ///< No band is left to take.
  };
  /// The next band of a sheet, if one is ready. A sheet that can't be read fails.
  Taken Take(const Sheet& sheet);
  /// Hands `use` every band of a sheet that is left, asking for it as `Request` does if need be,
  /// and decoding it on this thread if no worker has begun it. A sheet that can't be read fails.
  void Drain(const Sheet& sheet, int first, const std::function<void(const SheetBand&)>& use);
  /// Stops decoding it, and lets what is left of it go.
  void Forget(const Sheet& sheet);

 private:
  struct Stream {
    int first = 0;
    bool begun = false, done = false, dropped = false;
    std::deque<SheetBand> bands;
    size_t bytes = 0;
    std::string error;
  };

  /// The next sheet that may start now, taken from its queue; null if none may.
  const Sheet* Next();
  /// Decodes the sheet into its stream, waiting while too much of it is held.
  void Decode(const Sheet& sheet, const std::shared_ptr<Stream>& stream);
  void Work();

  const int smallerCopies;
  const size_t heldBytes;
  std::mutex mutex;
  std::condition_variable wanted, decoded, taken;
  std::deque<const Sheet*> urgent, queue;
  std::unordered_map<const Sheet*, std::shared_ptr<Stream>> streams;
  bool stopping = false;
  std::vector<std::thread> workers;
};

}  // namespace tg
