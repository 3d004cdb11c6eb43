#include "platform/render/sheet_loader.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>
#include <malloc.h>

#include <cstring>

#include "platform/base/error.h"
#include "platform/render/surface.h"

namespace tg {
namespace {

// A sheet's pixels, and each of its smaller copies, are megabytes that live only until the driver
// has them. Each such block is given a mapping of its own, which goes back to the system as soon as
// it is freed; left to itself the allocator keeps them in the pools of the threads that decoded
// them, well over a hundred megabytes in all.
constexpr int kOwnMappingFrom = 1 << 20;

void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

uint32_t MeanOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  uint32_t mean = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t pixel) { return pixel >> shift & 0xffu; };
    mean |= (channel(a) + channel(b) + channel(c) + channel(d) + 2) / 4 << shift;
  }
  return mean;
}

std::vector<uint32_t> Halved(const SheetPixels::Level& from, glm::ivec2 size) {
  std::vector<uint32_t> to(size_t(size.x) * size.y);
  const auto at = [&](int x, int y) {
    return from
        .pixels[size_t(std::min(y, from.size.y - 1)) * from.size.x + std::min(x, from.size.x - 1)];
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      to[size_t(y) * size.x + x] = MeanOf(at(2 * x, 2 * y), at(2 * x + 1, 2 * y),
                                          at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1));
    }
  }
  return to;
}

/// What a sheet's whole-sized level takes, known before it is decoded.
size_t Bytes(const Sheet& sheet) { return size_t(sheet.pixels.x) * sheet.pixels.y * 4; }

/// The sheet's pixels, or null if its file is missing or can't be read.
std::unique_ptr<SheetPixels> Decode(const Sheet& sheet) {
  Surface image = AsRgba(Surface(IMG_Load(sheet.file.c_str())));
  if (!image) return nullptr;
  // The rows of a picture of four bytes a pixel lie one after another, so the decoded pixels are
  // the first level as they are, without a second copy of tens of megabytes.
  if (image->pitch == image->w * 4) return std::make_unique<SheetPixels>(std::move(image));
  std::vector<uint32_t> pixels(size_t(image->w) * image->h);
  for (int y = 0; y < image->h; ++y) {
    std::memcpy(&pixels[size_t(y) * image->w],
                static_cast<const char*>(image->pixels) + ptrdiff_t(y) * image->pitch,
                size_t(image->w) * 4);
  }
  return std::make_unique<SheetPixels>(glm::ivec2{image->w, image->h}, std::move(pixels));
}

}  // namespace

SheetPixels::SheetPixels(glm::ivec2 size, std::vector<uint32_t> pixels) {
  levels.push_back({size, owned.emplace_back(std::move(pixels))});
}

SheetPixels::SheetPixels(Surface picture)
    : levels{{{picture->w, picture->h},
              {static_cast<const uint32_t*>(picture->pixels), size_t(picture->w) * picture->h}}},
      picture(std::move(picture)) {}

void SheetPixels::AddSmallerCopies(int count) {
  for (int i = 0; i < count && !levels.empty(); ++i) {
    const glm::ivec2 size = glm::max(levels.back().size / 2, 1);
    levels.push_back({size, owned.emplace_back(Halved(levels.back(), size))});
  }
}

SheetLoader::SheetLoader(int workers, int smallerCopies, size_t budget)
    : smallerCopies(smallerCopies), budget(budget) {
  MapLargeBlocksApart();
  for (int i = 0; i < workers; ++i) this->workers.emplace_back([this] { Work(); });
}

SheetLoader::~SheetLoader() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wanted.notify_all();
  for (std::thread& worker : workers) worker.join();
}

void SheetLoader::Request(const Sheet& sheet, bool urgent) {
  {
    const std::scoped_lock lock(mutex);
    if (entries.contains(&sheet)) {
      // An urgent sheet that is still waiting moves to the front.
      const auto queued = std::ranges::find(queue, &sheet);
      if (!urgent || queued == queue.end()) return;
      queue.erase(queued);
    }
    entries.try_emplace(&sheet);
    urgent ? this->urgent.push_front(&sheet) : queue.push_back(&sheet);
  }
  urgent ? wanted.notify_all() : wanted.notify_one();
}

std::shared_ptr<const SheetPixels> SheetLoader::Find(const Sheet& sheet) {
  const std::scoped_lock lock(mutex);
  const auto found = entries.find(&sheet);
  return found == entries.end() ? nullptr : found->second.pixels;
}

std::shared_ptr<const SheetPixels> SheetLoader::Wait(const Sheet& sheet) {
  Request(sheet, true);
  std::unique_lock lock(mutex);
  Entry& entry = entries.at(&sheet);
  decoded.wait(lock, [&] { return entry.done; });
  if (!entry.pixels) Fail("{}", entry.error);
  return entry.pixels;
}

void SheetLoader::Forget(const Sheet& sheet) {
  {
    const std::scoped_lock lock(mutex);
    const auto found = entries.find(&sheet);
    // One that a worker is still decoding stays; it is small beside what it saves to keep it.
    if (found == entries.end() || !found->second.done) return;
    Release(found->second);
    entries.erase(found);
  }
  wanted.notify_all();
}

const Sheet* SheetLoader::Next() {
  std::deque<const Sheet*>& from = !urgent.empty() ? urgent : queue;
  if (from.empty()) return nullptr;
  const Sheet* sheet = from.front();
  if (&from == &queue && heldBytes > 0 && heldBytes + Bytes(*sheet) > budget) return nullptr;
  from.pop_front();
  heldBytes += entries.at(sheet).held = Bytes(*sheet);
  return sheet;
}

void SheetLoader::Release(Entry& entry) { heldBytes -= std::exchange(entry.held, 0); }

void SheetLoader::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    const Sheet* next = nullptr;
    // The one that may start is taken as soon as it is seen, before another worker can see it.
    wanted.wait(lock, [&] { return stopping || (next = Next()) != nullptr; });
    if (stopping) break;
    const Sheet& sheet = *next;
    lock.unlock();
    std::unique_ptr<SheetPixels> pixels = Decode(sheet);
    if (pixels) pixels->AddSmallerCopies(smallerCopies);
    lock.lock();
    Entry& entry = entries.at(&sheet);
    entry.done = true;
    entry.pixels = std::move(pixels);
    if (!entry.pixels) {
      entry.error = fmt::format("{} is missing or can't be read", sheet.file.string());
      Release(entry);
      wanted.notify_all();
    }
    decoded.notify_all();
  }
  // What the picture library noted for this thread, such as why a file could not be read, is
  // freed with it.
  lock.unlock();
  SDL_TLSCleanup();
}

}  // namespace tg
