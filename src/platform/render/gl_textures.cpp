#include "platform/render/gl_textures.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <thread>

#include "platform/render/smaller_copies.h"

namespace tg {
namespace {

// The bake leaves enough room between sprites for this many smaller copies.
constexpr int kMipLevels = 2;

// Decoding takes a worker a tenth of a second or more for a page of an atlas; a few run at once,
// leaving the rest of the processor to the game and the driver.
constexpr unsigned kMostWorkers = 4;

// A worker decodes a sheet while what the driver has not yet taken of it is less than this.
constexpr size_t kHeldEach = size_t(4) << 20;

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

GlTextures::GlTextures() : loader(Workers(), kMipLevels, kHeldEach) {
  // What was warmed before the window opened is what the first scene draws, so it goes first.
  // It goes up between frames too, if it is not drawn first.
  for (const Sheet* sheet : tg::TakeWarmed()) Ask(*sheet, true);
  for (const Sheet* sheet : AllSheets()) {
    if (sheet->atlas && FindSprite("rooms/" + sheet->file.stem().string())) roomy.insert(sheet);
  }
  for (const Sheet* sheet : AllSheets()) {
    if (sheet->kept) Ask(*sheet);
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

std::vector<uint32_t> GlTextures::Pixels(const Sprite& sprite, glm::ivec2& size) {
  const Sheet& sheet = *sprite.sheet;
  Bind(sheet);
  const Vec2 pixels = Vec2(sheet.pixels) / float(1 << FirstLevel(sheet));
  const glm::ivec2 corner = glm::round(glm::min(sprite.uvMin, sprite.uvMax) * pixels);
  size = glm::round(glm::abs(sprite.uvMax - sprite.uvMin) * pixels);
  // The device's first row is the sheet's top one, so its rows read in the sheet's order.
  std::vector<uint32_t> read(size_t(size.x) * size.y);
  GLuint frame = 0;
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheets.at(&sheet), 0);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &frame);
  return read;
}

void GlTextures::Advance(std::chrono::steady_clock::time_point until) {
  ++framesOfScene;
  TakeWarmed();
  DropPassed();
  while (std::chrono::steady_clock::now() < until) {
    if (!uploading && !StartUpload()) return;
    const SheetLoader::Taken next = loader.Take(*uploading->sheet);
    if (next.band) Send(*uploading, *next.band);
    if (next.done) {
      Finish(*std::exchange(uploading, std::nullopt));
    } else if (!next.band) {
      return;  // Its worker is still at it.
    }
  }
}

void GlTextures::FinishAll() {
  TakeWarmed();
  if (uploading) Finish(*std::exchange(uploading, std::nullopt));
  while (!ahead.empty()) {
    const Sheet& sheet = *ahead.front();
    ahead.pop_front();
    if (!sheets.contains(&sheet) || (FirstLevel(sheet) == 0 && reduced.contains(&sheet)))
      Finish(Begin(sheet));
  }
}

void GlTextures::NoteScale(const Sheet& sheet, float scale) {
  // In the first frames of a scene, which its curtain hides, it is made whole at once.
  if (scale >= kMostReducedScale) MakeWhole(sheet, framesOfScene <= kFramesToKeepPassing);
}

void GlTextures::MakeWhole(const Sheet& sheet, bool atOnce) {
  if (FirstLevel(sheet) == 0) return;
  whole.insert(&sheet);
  const bool coming = uploading && uploading->sheet == &sheet;
  CancelUpload(sheet);
  const bool asked = std::erase(ahead, &sheet) > 0;
  loader.Forget(sheet);
  if (sheet.atlas && !atOnce) {
    // A page is drawn from its smaller copies until its whole is up, a few frames later.
    if (coming || asked || sheets.contains(&sheet)) {
      loader.Request(sheet, true);
      ahead.push_front(&sheet);
    }
  } else if (reduced.erase(&sheet)) {
    // A picture is made whole when it is next bound, at once.
    glDeleteTextures(1, &sheets.at(&sheet));
    sheets.erase(&sheet);
    passing.erase(&sheet);
  }
}

void GlTextures::DropPassing() {
  DropPassed(true);
  for (const auto& [sheet, name] : sheets) {
    if (!sheet->kept && !warmed.contains(sheet)) passing.insert(sheet);
  }
  warmed.clear();
  framesBeforeDrop = kFramesToKeepPassing;
  framesOfScene = 0;
  std::erase_if(made, [](const auto& entry) {
    if (entry.second.source) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

int GlTextures::FirstLevel(const Sheet& sheet) const {
  // A battle's ground is shown larger as the view zooms in, and kept whole from the start: the
  // stage board that draws it small is where the battle finds it. A page with a room holds glyphs,
  // and one that goes with its scene the menus' pictures, which are drawn at their size.
  const bool drawnLarge = sheet.atlas ? roomy.contains(&sheet) || !sheet.kept : sheet.IsGround();
  return drawnLarge || whole.contains(&sheet) ? 0 : 1;
}

void GlTextures::Ask(const Sheet& sheet, bool urgent) {
  loader.Request(sheet, urgent, FirstLevel(sheet));
  ahead.push_back(&sheet);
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
    Finish(Begin(sheet));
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
  const int top = page.pixels.y - size.y + rows.x, first = reduced.contains(&page) ? 1 : 0;
  SmallerCopies copies({size.x, rows.y - rows.x}, kMipLevels,
                       [&](int level, int row, glm::ivec2 of, std::span<const uint32_t> pixels) {
                         if (level < first) return;
                         glTexSubImage2D(GL_TEXTURE_2D, level - first, 0, (top >> level) + row,
                                         of.x, int(pixels.size()) / of.x, GL_RGBA, GL_UNSIGNED_BYTE,
                                         pixels.data());
                       });
  copies.Add(room.Pixels().subspan(size_t(rows.x) * size.x, size_t(rows.y - rows.x) * size.x));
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
  std::ranges::copy(tg::TakeWantedWhole(), std::back_inserter(wantedWhole));
  if (framesBeforeDrop == 0) MakeWanted();
  for (const Sheet* sheet : tg::TakeWarmed()) {
    warmed.insert(sheet);
    passing.erase(sheet);
    const bool queued =
        std::ranges::find(ahead, sheet) != ahead.end() || (uploading && uploading->sheet == sheet);
    if (!queued && !sheets.contains(sheet)) Ask(*sheet);
  }
}

bool GlTextures::StartUpload() {
  for (auto next = ahead.begin(); next != ahead.end(); ++next) {
    const Sheet& sheet = **next;
    const bool up = sheets.contains(&sheet) && (FirstLevel(sheet) > 0 || !reduced.contains(&sheet));
    if (up) {
      ahead.erase(next);
      return StartUpload();
    }
    if (!loader.Begun(sheet)) continue;
    ahead.erase(next);
    uploading = Begin(sheet);
    return true;
  }
  return false;
}

GlTextures::Upload GlTextures::Begin(const Sheet& sheet) const {
  const int first = FirstLevel(sheet);
  glm::ivec2 size = sheet.pixels;
  for (int level = 0; level < first; ++level) size = glm::max(size / 2, 1);
  return {
      .sheet = &sheet, .name = NewTexture(size, 1 + kMipLevels - first, nullptr), .first = first};
}

void GlTextures::Send(const Upload& upload, const SheetBand& band) {
  glBindTexture(GL_TEXTURE_2D, upload.name);
  glTexSubImage2D(GL_TEXTURE_2D, band.level - upload.first, 0, band.row, band.size.x,
                  int(band.pixels.size()) / band.size.x, GL_RGBA, GL_UNSIGNED_BYTE,
                  band.pixels.data());
}

void GlTextures::Finish(Upload upload) {
  loader.Drain(*upload.sheet, upload.first, [&](const SheetBand& band) { Send(upload, band); });
  loader.Forget(*upload.sheet);
  // A page that comes again after its scene had gone gets all of its room again.
  if (rooms.contains(upload.sheet)) roomsRenewed.insert(upload.sheet);
  // What it had until now, such as its smaller copies alone, goes.
  if (const auto old = sheets.find(upload.sheet); old != sheets.end())
    glDeleteTextures(1, &old->second);
  sheets[upload.sheet] = upload.name;
  upload.first > 0 ? void(reduced.insert(upload.sheet)) : void(reduced.erase(upload.sheet));
}

void GlTextures::CancelUpload(const Sheet& sheet) {
  if (!uploading || uploading->sheet != &sheet) return;
  glDeleteTextures(1, &uploading->name);
  uploading.reset();
}

void GlTextures::DropPassed(bool now) {
  if (!now && (framesBeforeDrop == 0 || --framesBeforeDrop > 0)) return;
  for (const Sheet* sheet : passing) {
    glDeleteTextures(1, &sheets.at(sheet));
    sheets.erase(sheet);
    reduced.erase(sheet);
    // Nor does its whole come, if it was on its way.
    CancelUpload(*sheet);
    if (std::erase(ahead, sheet) > 0) loader.Forget(*sheet);
  }
  passing.clear();
  MakeWanted();
}

void GlTextures::MakeWanted() {
  // After the last scene's pictures have gone, so that the two are not held at once; drawn small
  // meanwhile, a page looks the same from its smaller copies.
  for (const Sheet* sheet : std::exchange(wantedWhole, {})) MakeWhole(*sheet, false);
}

}  // namespace tg
