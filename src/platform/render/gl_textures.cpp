#include "platform/render/gl_textures.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <thread>

namespace tg {
namespace {

// The bake leaves enough room between sprites for this many smaller copies.
constexpr int kMipLevels = 2;

// Decoding takes a worker a tenth of a second or more for a page of an atlas; a few run at once,
// leaving the rest of the processor to the game and the driver.
constexpr unsigned kMostWorkers = 4;

// Sheets that are not wanted yet are decoded while those held come to less than a page of an
// atlas, which is on the device a few frames after it is decoded.
constexpr size_t kBytesAhead = size_t(4096) * 4096 * 4;

// Each slice that goes to the driver between frames is about a megabyte.
constexpr int kPixelsPerSlice = 1 << 18;

// A large picture of the scene that has gone stays for this many frames of the next, which may
// draw it too: the stage board's map is the battle's ground.
constexpr int kFramesToKeepPassing = 3;

// The driver picks the level nearest to the picture's scale on screen, and takes the whole-sized
// one only for a scale above one over the square root of two; a little below that, the picture
// is kept whole.
constexpr float kMostReducedScale = 0.7f;

int Workers() {
  return int(std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1);
}

GLuint NewTexture(glm::ivec2 size, int levels, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  if (pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  }
  return name;
}

}  // namespace

GlTextures::GlTextures() : loader(Workers(), kMipLevels, kBytesAhead) {
  // What was warmed before the window opened is what the first scene draws, so it goes first.
  // It goes up between frames too, if it is not drawn first: held undrawn, it would keep the
  // atlases from being decoded.
  for (const Sheet* sheet : tg::TakeWarmed()) {
    loader.Request(*sheet, true);
    ahead.push_back(sheet);
  }
  for (const Sheet* sheet : AllSheets()) {
    if (!sheet->atlas) continue;
    loader.Request(*sheet);
    ahead.push_back(sheet);
  }
}

GlTextures::~GlTextures() {
  if (uploading) glDeleteTextures(1, &uploading->name);
  for (const auto& [sheet, name] : sheets) glDeleteTextures(1, &name);
  for (const auto& [texture, entry] : made) glDeleteTextures(1, &entry.name);
}

void GlTextures::Bind(const Sprite& sprite) {
  sprite.sheet ? Bind(*sprite.sheet) : Bind(*sprite.texture);
}

void GlTextures::Advance(std::chrono::steady_clock::time_point until) {
  TakeWarmed();
  DropPassed();
  while (std::chrono::steady_clock::now() < until) {
    if (!uploading && !StartUpload()) return;
    if (SendSlice(*uploading)) Finish(*std::exchange(uploading, std::nullopt));
  }
}

void GlTextures::FinishAll() {
  TakeWarmed();
  if (uploading) Finish(*std::exchange(uploading, std::nullopt));
  while (!ahead.empty()) Bind(*ahead.front());
}

void GlTextures::NoteScale(const Sheet& sheet, float scale) {
  if (sheet.atlas || scale < kMostReducedScale || !whole.insert(&sheet).second) return;
  if (uploading && uploading->sheet == &sheet && uploading->first > 0) {
    glDeleteTextures(1, &uploading->name);
    uploading = Begin(sheet, uploading->pixels);
  }
  // One that is up without its whole is made again when it is next bound.
  if (reduced.erase(&sheet)) {
    glDeleteTextures(1, &sheets.at(&sheet));
    sheets.erase(&sheet);
    passing.erase(&sheet);
  }
}

void GlTextures::DropPassing() {
  DropPassed(true);
  for (const auto& [sheet, name] : sheets) {
    if (!sheet->atlas && !warmed.contains(sheet)) passing.insert(sheet);
  }
  warmed.clear();
  framesBeforeDrop = kFramesToKeepPassing;
  std::erase_if(made, [](const auto& entry) {
    if (entry.second.source) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

void GlTextures::Bind(const Sheet& sheet) {
  passing.erase(&sheet);
  if (const auto found = sheets.find(&sheet); found != sheets.end()) {
    glBindTexture(GL_TEXTURE_2D, found->second);
    return SendRoom(sheet);
  }

  // Wanted now: whatever is left of it goes up at once.
  std::erase(ahead, &sheet);
  if (uploading && uploading->sheet == &sheet) {
    Finish(*std::exchange(uploading, std::nullopt));
  } else {
    Finish(Begin(sheet, loader.Wait(sheet)));
  }
  glBindTexture(GL_TEXTURE_2D, sheets.at(&sheet));
  SendRoom(sheet);
}

void GlTextures::Attach(const Sheet& page, const Texture& room) {
  const auto [entry, isNew] = rooms.try_emplace(&page);
  if (entry->second.Get() == &room) return;
  // What another picture left there is still on the page; the bake left it empty.
  if (!isNew) roomsRenewed.insert(&page);
  entry->second = &room;
}

void GlTextures::SendRoom(const Sheet& page) {
  const auto found = rooms.find(&page);
  if (found == rooms.end() || !found->second) return;
  const Texture& room = *found->second;
  const glm::ivec2 size = room.Size();
  glm::ivec2 rows = room.TakeChangedRows();
  if (roomsRenewed.erase(&page)) rows = {0, size.y};
  if (rows.x >= rows.y) return;
  // Whole texels of the smallest copy, so that each copy can be made from these rows alone.
  constexpr int kBlock = 1 << kMipLevels;
  rows = {rows.x / kBlock * kBlock, std::min((rows.y + kBlock - 1) / kBlock * kBlock, size.y)};
  const auto first = room.Pixels().begin() + ptrdiff_t(rows.x) * size.x;
  SheetPixels changed({size.x, rows.y - rows.x},
                      {first, first + ptrdiff_t(rows.y - rows.x) * size.x});
  changed.AddSmallerCopies(kMipLevels);
  const int top = page.pixels.y - size.y + rows.x;
  for (size_t level = 0; level < changed.Levels().size(); ++level) {
    const SheetPixels::Level& copy = changed.Levels()[level];
    glTexSubImage2D(GL_TEXTURE_2D, int(level), 0, top >> level, copy.size.x, copy.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, copy.pixels.data());
  }
}

void GlTextures::Bind(const Texture& texture) {
  Made& entry = made[&texture];
  const glm::ivec2 size = texture.Size(), rows = texture.TakeChangedRows();
  if (!entry.source) {
    glDeleteTextures(1, &entry.name);
    entry = {&texture, NewTexture(size, 1, texture.Pixels().data())};
    return;
  }
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (rows.x >= rows.y) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                  &texture.Pixels()[size_t(rows.x) * size.x]);
}

void GlTextures::TakeWarmed() {
  for (const Sheet* sheet : tg::TakeWarmed()) {
    warmed.insert(sheet);
    passing.erase(sheet);
    const bool queued =
        std::ranges::find(ahead, sheet) != ahead.end() || (uploading && uploading->sheet == sheet);
    if (queued || sheets.contains(sheet)) continue;
    loader.Request(*sheet);
    ahead.push_back(sheet);
  }
}

bool GlTextures::StartUpload() {
  for (auto next = ahead.begin(); next != ahead.end(); ++next) {
    const Sheet& sheet = **next;
    if (sheets.contains(&sheet)) {
      ahead.erase(next);
      return StartUpload();
    }
    std::shared_ptr<const SheetPixels> pixels = loader.Find(sheet);
    if (!pixels) continue;
    ahead.erase(next);
    uploading = Begin(sheet, std::move(pixels));
    return true;
  }
  return false;
}

GlTextures::Upload GlTextures::Begin(const Sheet& sheet,
                                     std::shared_ptr<const SheetPixels> pixels) {
  // A battle's ground is shown larger as the view zooms in, and kept whole from the start: the
  // stage board that draws it small is where the battle finds it.
  const bool reduce = !sheet.atlas && !sheet.IsGround() && !whole.contains(&sheet);
  const size_t first = reduce && pixels->Levels().size() > 1;
  const auto levels = int(pixels->Levels().size() - first);
  const glm::ivec2 size = pixels->Levels()[first].size;
  return {.sheet = &sheet,
          .pixels = std::move(pixels),
          .name = NewTexture(size, levels, nullptr),
          .first = first,
          .level = first};
}

bool GlTextures::SendSlice(Upload& upload) {
  const SheetPixels::Level& level = upload.pixels->Levels()[upload.level];
  const int rows = std::min(std::max(1, kPixelsPerSlice / level.size.x), level.size.y - upload.row);
  glBindTexture(GL_TEXTURE_2D, upload.name);
  glTexSubImage2D(GL_TEXTURE_2D, int(upload.level - upload.first), 0, upload.row, level.size.x,
                  rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  &level.pixels[size_t(upload.row) * level.size.x]);
  upload.row += rows;
  if (upload.row < level.size.y) return false;
  upload.row = 0;
  return ++upload.level == upload.pixels->Levels().size();
}

void GlTextures::Finish(Upload upload) {
  while (upload.level < upload.pixels->Levels().size()) SendSlice(upload);
  sheets[upload.sheet] = upload.name;
  if (upload.first > 0) reduced.insert(upload.sheet);
  loader.Forget(*upload.sheet);
}

void GlTextures::DropPassed(bool now) {
  if (!now && (framesBeforeDrop == 0 || --framesBeforeDrop > 0)) return;
  for (const Sheet* sheet : passing) {
    glDeleteTextures(1, &sheets.at(sheet));
    sheets.erase(sheet);
    reduced.erase(sheet);
  }
  passing.clear();
}

}  // namespace tg
