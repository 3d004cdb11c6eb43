#include "platform/render/sheet_loader.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>
#include <malloc.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/base/error.h"
#include "platform/render/jpeg_rows.h"
#include "platform/render/qoi_rows.h"
#include "platform/render/smaller_copies.h"
#include "platform/render/surface.h"

namespace tg {
namespace {

// A picture is decoded in bands of about a megabyte of its whole-sized rows.
constexpr int kBandPixels = 1 << 18;

// A picture read whole by the picture library is megabytes that live only while it is cut into
// bands. Each such block is given a mapping of its own, which goes back to the system as soon as it
// is freed; left to itself the allocator keeps them in the pools of the threads that decoded them.
constexpr int kOwnMappingFrom = 1 << 20;

void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

using BandSink = std::function<bool(SheetBand&&)>;

/// Decodes a sheet into `sink` band by band, the levels before `first` left out, while the sink
/// says to go on. Says what went wrong, if anything did.
std::string DecodeInto(const Sheet& sheet, int smallerCopies, int first, const BandSink& sink) {
  const auto fault = [&](std::string_view what) {
    return fmt::format("{} {}", sheet.file.string(), what);
  };
  std::ifstream in(sheet.file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in && !in.eof()) return fault("is missing or can't be read");

  bool going = true;
  const auto cut = [&](glm::ivec2 size, const auto& read) {
    if (size != sheet.pixels) return fault("is not of the size that the bake noted");
    SmallerCopies copies(
        size, smallerCopies,
        [&](int level, int row, glm::ivec2 of, std::span<const uint32_t> pixels) {
          if (going && level >= first)
            going = sink(
                {.level = level, .row = row, .size = of, .pixels = {pixels.begin(), pixels.end()}});
        });
    const int rows = std::max(1, kBandPixels / size.x);
    std::vector<uint32_t> band;
    for (int y = 0; y < size.y && going; y += rows) {
      band.resize(size_t(std::min(rows, size.y - y)) * size.x);
      for (size_t at = 0; at < band.size(); at += size.x) {
        if (!read(y + int(at / size.x), std::span(band).subspan(at, size.x)))
          return fault("is cut short");
      }
      copies.Add(band);
    }
    return std::string();
  };
  // The bake's pictures are read a row at a time; any other, whole.
  const auto rowByRow = [&](auto rows) {
    if (!rows) return fault("is missing or can't be read");
    return cut(rows->Size(), [&](int, std::span<uint32_t> row) { return rows->Next(row); });
  };
  if (bytes.starts_with("qoif")) return rowByRow(QoiRows::Open(std::move(bytes)));
  if (bytes.starts_with("\xff\xd8")) return rowByRow(JpegRows::Open(std::move(bytes)));
  const Surface image =
      AsRgba(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)));
  if (!image) return fault("is missing or can't be read");
  return cut({image->w, image->h}, [&](int y, std::span<uint32_t> row) {
    std::memcpy(row.data(), static_cast<const char*>(image->pixels) + ptrdiff_t(y) * image->pitch,
                row.size_bytes());
    return true;
  });
}

}  // namespace

SheetLoader::SheetLoader(int workers, int smallerCopies, size_t heldBytes)
    : smallerCopies(smallerCopies), heldBytes(heldBytes) {
  MapLargeBlocksApart();
  for (int i = 0; i < workers; ++i) this->workers.emplace_back([this] { Work(); });
}

SheetLoader::~SheetLoader() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wanted.notify_all();
  taken.notify_all();
  for (std::thread& worker : workers) worker.join();
}

void SheetLoader::Request(const Sheet& sheet, bool urgent, int first) {
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = streams.find(&sheet); found != streams.end()) {
      // An urgent sheet that is still waiting moves to the front.
      const auto queued = std::ranges::find(queue, &sheet);
      if (!urgent || queued == queue.end()) return;
      queue.erase(queued);
    } else {
      streams.emplace(&sheet, std::make_shared<Stream>(Stream{.first = first}));
    }
    urgent ? this->urgent.push_front(&sheet) : queue.push_back(&sheet);
  }
  wanted.notify_one();
}

bool SheetLoader::Begun(const Sheet& sheet) {
  const std::scoped_lock lock(mutex);
  const auto found = streams.find(&sheet);
  return found != streams.end() && found->second->begun;
}

SheetLoader::Taken SheetLoader::Take(const Sheet& sheet) {
  Taken next;
  {
    const std::scoped_lock lock(mutex);
    const auto found = streams.find(&sheet);
    if (found == streams.end()) return next;
    Stream& stream = *found->second;
    if (!stream.bands.empty()) {
      next.band = std::move(stream.bands.front());
      stream.bands.pop_front();
      stream.bytes -= next.band->pixels.size() * sizeof(uint32_t);
    } else if (stream.done && !stream.error.empty()) {
      Fail("{}", stream.error);
    }
    next.done = stream.done && stream.bands.empty();
  }
  taken.notify_all();
  return next;
}

void SheetLoader::Drain(const Sheet& sheet, int first,
                        const std::function<void(const SheetBand&)>& use) {
  Request(sheet, true, first);
  std::unique_lock lock(mutex);
  const std::shared_ptr<Stream> stream = streams.at(&sheet);
  if (!stream->begun) {
    // Taken from the workers, and decoded here straight to its user.
    std::erase(urgent, &sheet);
    std::erase(queue, &sheet);
    stream->begun = true;
    lock.unlock();
    std::string error = DecodeInto(sheet, smallerCopies, stream->first, [&](SheetBand&& band) {
      use(band);
      return true;
    });
    lock.lock();
    stream->done = true;
    stream->error = std::move(error);
  }
  while (true) {
    decoded.wait(lock, [&] { return stream->done || !stream->bands.empty(); });
    if (stream->bands.empty()) break;
    const SheetBand band = std::move(stream->bands.front());
    stream->bands.pop_front();
    stream->bytes -= band.pixels.size() * sizeof(uint32_t);
    lock.unlock();
    taken.notify_all();
    use(band);
    lock.lock();
  }
  if (!stream->error.empty()) Fail("{}", stream->error);
}

void SheetLoader::Forget(const Sheet& sheet) {
  {
    const std::scoped_lock lock(mutex);
    const auto found = streams.find(&sheet);
    if (found == streams.end()) return;
    found->second->dropped = true;
    std::erase(urgent, &sheet);
    std::erase(queue, &sheet);
    streams.erase(found);
  }
  taken.notify_all();
}

const Sheet* SheetLoader::Next() {
  std::deque<const Sheet*>& from = !urgent.empty() ? urgent : queue;
  if (from.empty()) return nullptr;
  const Sheet* sheet = from.front();
  from.pop_front();
  streams.at(sheet)->begun = true;
  return sheet;
}

void SheetLoader::Decode(const Sheet& sheet, const std::shared_ptr<Stream>& stream) {
  std::string error = DecodeInto(sheet, smallerCopies, stream->first, [&](SheetBand&& band) {
    std::unique_lock lock(mutex);
    taken.wait(lock, [&] { return stopping || stream->dropped || stream->bytes < heldBytes; });
    if (stopping || stream->dropped) return false;
    stream->bytes += band.pixels.size() * sizeof(uint32_t);
    stream->bands.push_back(std::move(band));
    decoded.notify_all();
    return true;
  });
  {
    const std::scoped_lock lock(mutex);
    stream->done = true;
    stream->error = std::move(error);
  }
  decoded.notify_all();
}

void SheetLoader::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    const Sheet* next = nullptr;
    // The one that may start is taken as soon as it is seen, before another worker can see it.
    wanted.wait(lock, [&] { return stopping || (next = Next()) != nullptr; });
    if (stopping) break;
    const std::shared_ptr<Stream> stream = streams.at(next);
    lock.unlock();
    Decode(*next, stream);
    lock.lock();
  }
  // What the picture library noted for this thread, such as why a file could not be read, is
  // freed with it.
  lock.unlock();
  SDL_TLSCleanup();
}

}  // namespace tg
