#include "platform/render/gl_textures.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>

#include "platform/base/error.h"
#include "platform/render/surface.h"

namespace tg {
namespace {

// The bake leaves enough room between sprites for this many smaller copies.
constexpr int kMipLevels = 2;

GLuint NewTexture(glm::ivec2 size, const void* pixels, bool mipmapped) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  return name;
}

}  // namespace

GlTextures::GlTextures() {
  for (const Sheet* sheet : AllSheets()) {
    if (sheet->atlas) Bind(*sheet);
  }
}

GlTextures::~GlTextures() {
  for (const auto& [sheet, name] : sheets) glDeleteTextures(1, &name);
  for (const auto& [texture, entry] : made) glDeleteTextures(1, &entry.name);
}

void GlTextures::Bind(const Sprite& sprite) {
  sprite.sheet ? Bind(*sprite.sheet) : Bind(*sprite.texture);
}

void GlTextures::DropPassing() {
  const auto drop = [](GLuint name) {
    glDeleteTextures(1, &name);
    return true;
  };
  std::erase_if(sheets,
                [&](const auto& entry) { return !entry.first->atlas && drop(entry.second); });
  std::erase_if(made,
                [&](const auto& entry) { return !entry.second.source && drop(entry.second.name); });
}

void GlTextures::Bind(const Sheet& sheet) {
  GLuint& name = sheets[&sheet];
  if (name) return glBindTexture(GL_TEXTURE_2D, name);
  const Surface image = AsRgba(Surface(IMG_Load(sheet.file.c_str())));
  if (!image) Fail("{} is missing or can't be read", sheet.file.string());
  name = NewTexture({image->w, image->h}, image->pixels, true);
}

void GlTextures::Bind(const Texture& texture) {
  Made& entry = made[&texture];
  const glm::ivec2 size = texture.Size(), rows = texture.TakeChangedRows();
  if (!entry.source) {
    glDeleteTextures(1, &entry.name);
    entry = {&texture, NewTexture(size, texture.Pixels().data(), false)};
    return;
  }
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (rows.x >= rows.y) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                  &texture.Pixels()[size_t(rows.x) * size.x]);
}

}  // namespace tg
