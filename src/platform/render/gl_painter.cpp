/*
 * Turns the scene into batches of quads, then draws them in a second pass. Gather walks the
 * cameras, and drawing each one calls back into Draw, which culls, builds vertices and has
 * BatchFor pick a batch with the help of the Cover grid. DrawTargets and DrawScreen then send each
 * view's range of batches through Flush. The passes share `batches`, `used` and `views`, which
 * hold until the next Gather. DrawChangedScene also writes the gathered frame down, and skips the
 * second pass if nothing differs.
 */
#include "platform/render/gl_painter.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <span>

#include "platform/base/freed_memory.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

// The indices are 16 bits wide: 4096 quads have 16384 vertices, well within their range.
constexpr size_t kMostQuads = 4096;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 placeAndUv;
layout(location = 1) in vec4 lightIn;
layout(location = 2) in vec4 darkIn;
out vec2 uv;
out vec4 light;
flat out vec4 dark;
void main() {
  gl_Position = vec4(placeAndUv.xy, 0, 1);
  uv = placeAndUv.zw;
  light = lightIn;
  dark = darkIn;
})";

// Texels are premultiplied, so white has rgb equal to its alpha and comes out as `light`, while
// black has rgb 0 and comes out as alpha times `dark`. Shades between them blend the two.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 light;
flat in vec4 dark;
out vec4 result;
void main() {
  vec4 texel = texture(sheet, uv);
  vec3 rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), dark.a);
  result = vec4(rgb * light.rgb + (texel.a - rgb) * dark.rgb, texel.a * light.a);
})";

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, kVertexShader),
                                     std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes, so it can be let go here. One that
    // failed to compile shows up as a failed link below.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) Fail("the graphics driver does not take the game's shader");
  return program;
}

std::vector<GLushort> QuadIndices() {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kMostQuads; ++quad) {
    // Two triangles to a quad: quad 1 gives 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  return indices;
}

/// The box around four corners.
Box BoundsOf(const std::array<Vec2, 4>& corners) {
  return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
          glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

/// Screen pixels to a pixel of the sheet where a quad of it is drawn, as the driver reckons it to
/// choose a level: by the largest step on the sheet of a step along either side of the screen.
float ScaleOnScreen(const Sprite& sprite, const Quad& quad, const std::array<Vec2, 4>& pixels) {
  // The columns are two sides of the quad from corner 0. A side of 100 sheet pixels shown over 50
  // screen pixels makes a step of 2, and so a scale of 0.5.
  const glm::mat2 onScreen(pixels[1] - pixels[0], pixels[3] - pixels[0]);
  const Vec2 size = sprite.sheet->pixels;
  const glm::mat2 onSheet((quad.uvs[1] - quad.uvs[0]) * size, (quad.uvs[3] - quad.uvs[0]) * size);
  // A quad squashed to a line has no inverse; 0 counts as the smallest scale.
  if (std::abs(glm::determinant(onScreen)) < 1e-6f) return 0;
  const glm::mat2 step = onSheet * glm::inverse(onScreen);
  const float most = std::max(
      {std::abs(step[0][0]), std::abs(step[0][1]), std::abs(step[1][0]), std::abs(step[1][1])});
  return most > 0 ? 1 / most : 0;
}

// Boxes that don't meet give a min beyond the max. CellsOf and Latest take such a box without
// harm, as a loop over no cells finds nothing.
Box Meet(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Only the maps' grounds are baked without transparency.
bool IsOpaque(const Sprite& sprite) { return sprite.sheet && sprite.sheet->IsGround(); }

void Clear(glm::ivec2 size, Color color) {
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the scissor, so one left on by the last batch would clear only its box.
  glDisable(GL_SCISSOR_TEST);
  // Multiplied by alpha, as the blending expects of everything in the frame.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Leaves in a texture whatever `draw` draws.
void Capture(Texture& texture, const auto& draw) {
  const glm::ivec2 size = texture.Size();
  GLuint frame = 0, colors = 0;
  glGenRenderbuffers(1, &colors);
  glBindRenderbuffer(GL_RENDERBUFFER, colors);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
  draw();
  for (int y = 0; y < size.y; ++y) {
    // GL counts rows from the bottom, so its row 0 goes to the texture's last row.
    glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, texture.Row(size.y - 1 - y).data());
  }
  // Deleting the bound framebuffer binds the default one again, so what is drawn next goes to the
  // window.
  glDeleteFramebuffers(1, &frame);
  glDeleteRenderbuffers(1, &colors);
}

}  // namespace

GlPainter::GlPainter() : program(LinkProgram()) {
  glUseProgram(program);
  // For premultiplied colours: a source alpha of 0 adds to the background, and 1 replaces it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &indexBuffer);
  // The vertex array records this binding, so it must be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const std::vector<GLushort> indices = QuadIndices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Clearing `pictures` makes the next scene's large pictures count as newly loaded, even those
  // shown before.
  Scene::Unloaded().Add(this, [this] {
    drawnLost = true;
    textures.DropPassing();
    pictures.clear();
  });
}

void GlPainter::PointAttributesAt(size_t vertex) {
  // The batches share one vertex buffer, while the indices start at 0 for each. Moving the
  // attributes makes index 0 the batch's first vertex: with 48 bytes to a vertex, vertex 8 puts
  // the three at 384, 400 and 416.
  for (const GLuint attribute : {0, 1, 2}) {
    const size_t offset = vertex * sizeof(Vertex) + attribute * sizeof(glm::vec4);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), pointer);
  }
}

GlPainter::~GlPainter() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

int GlPainter::DrawScene() {
  drawCalls = 0;
  Gather();
  DrawTargets();
  DrawScreen();
  // `drawn` wasn't updated, so it no longer tells what is on the screen.
  drawnLost = true;
  if (std::exchange(trimDue, false)) ReturnFreedMemory();
  return drawCalls;
}

bool GlPainter::DrawChangedScene() {
  Gather();
  Record(gathered);
  // Textures are recorded by address alone, so new pixels in one must be asked about apart. That
  // has to come before drawing, since binding a texture takes its changed rows.
  const bool same = !drawnLost && gathered == drawn && !TexturesChanged();
  if (!same) {
    drawCalls = 0;
    DrawTargets();
    DrawScreen();
    // The old record is left in `gathered`, where the next Record clears it and writes over it.
    std::swap(gathered, drawn);
    drawnLost = false;
  }
  if (std::exchange(trimDue, false)) ReturnFreedMemory();
  return !same;
}

std::unique_ptr<Texture> GlPainter::DrawToTexture() {
  Gather();
  // Must come before the capture below: each target binds a framebuffer of its own and leaves the
  // default one bound after it.
  DrawTargets();
  auto texture = std::make_unique<Texture>(Screen::Size());
  Capture(*texture, [this] { DrawScreen(); });
  return texture;
}

void GlPainter::Gather() {
  // Clearing keeps each vector's memory, so a steady scene soon stops allocating.
  for (Batch& batch : std::span(batches).first(used)) batch.vertices.clear();
  used = 0;
  views.clear();
  const auto cameras = Camera::All();
  for (const Camera* camera : cameras) {
    if (camera->target) GatherView(*camera);
  }
  for (const Camera* camera : cameras) {
    if (!camera->target) GatherView(*camera);
  }
}

void GlPainter::GatherView(const Camera& camera) {
  // The view, the grid, the scale and `viewStart` must all be set before the drawing starts, as
  // Draw, Sees and PageUnder read them.
  view = camera.View();
  cover.Clear(view);
  // A view 10 units high on 720 pixels gives 72.
  pixelsPerUnit = camera.Pixels().y / view.Size().y;
  viewStart = used;
  drawing.Draw(camera, *this);
  views.push_back({&camera, view, pixelsPerUnit, viewStart, used});
}

void GlPainter::Record(FrameRecord& record) const {
  static_assert(sizeof(Vertex) == 12 * sizeof(float),
                "a vertex must have no padding to be written down");
  record.Clear();
  record.Add(Screen::Size());
  for (const View& each : views) {
    const Camera& camera = *each.camera;
    record.Add(camera.target.Get());
    record.Add(camera.Pixels());
    record.Add(camera.background);
    record.Add(each.box);
    record.Add(each.pixelsPerUnit);
    record.Add(each.endBatch - each.firstBatch);
    for (const Batch& batch :
         std::span(batches).subspan(each.firstBatch, each.endBatch - each.firstBatch)) {
      const Kind& kind = batch.kind;
      record.Add(kind.sheet);
      record.Add(kind.texture);
      // An inside-out box stands for no clip, and the first bit of the byte below tells the two
      // apart. A clipped opaque batch has a byte of 3.
      record.Add(kind.clip.value_or(Box{Vec2(1), Vec2(-1)}));
      record.Add(uint8_t(kind.clip.has_value()) | uint8_t(kind.opaque) << 1);
      record.Add(batch.vertices.size());
      record.AddAll(batch.vertices);
    }
  }
}

bool GlPainter::TexturesChanged() const {
  return std::ranges::any_of(std::span(batches).first(used), [](const Batch& batch) {
    return batch.kind.texture && batch.kind.texture->HasChangedRows();
  });
}

void GlPainter::DrawTargets() {
  for (const View& each : views) {
    Texture* target = each.camera->target.Get();
    if (!target) continue;
    Capture(*target, [&] {
      Clear(each.camera->Pixels(), each.camera->background);
      Flush(each);
    });
  }
}

void GlPainter::DrawScreen() {
  const auto onScreen = [](const View& each) { return !each.camera->target; };
  const auto first = std::ranges::find_if(views, onScreen);
  // The first camera on the screen sets the background, made opaque; later ones draw over it
  // without clearing.
  Clear(Screen::Size(), first == views.end() ? kBlack : first->camera->background.WithAlpha(1));
  for (const View& each : views) {
    if (onScreen(each)) Flush(each);
  }
}

void GlPainter::Draw(const Sprite& source, const Quad& quad, const Look& look) {
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = state.transform * quad.points[i];
  const Box bounds = BoundsOf(corners);
  if (!IsVisible(bounds)) return;

  if (source.sheet && textures.MayReduce(*source.sheet)) {
    std::array<Vec2, 4> pixels;
    // Not moved to the view's corner, since ScaleOnScreen uses only the differences between
    // corners.
    for (int i = 0; i < 4; ++i) pixels[i] = corners[i] * pixelsPerUnit;
    textures.NoteScale(*source.sheet, ScaleOnScreen(source, quad, pixels));
  }
  const float alpha = look.color.a * state.alpha;
  const bool opaque = alpha >= 1 && IsOpaque(source);
  // A picture made at run time in the room at the foot of a sheet is drawn with the sheet.
  if (source.sheet && source.texture) textures.Attach(*source.sheet, *source.texture);
  // The sheet wins over the texture, so quads of an attached picture still equal the sheet's own
  // in kind and join its batches.
  const Kind kind{source.sheet, source.sheet ? nullptr : source.texture, state.clip, opaque};
  std::vector<Vertex>& batch = BatchFor(kind, bounds);

  // Maps the view to -1 to 1 on both axes: in a view 10 units high, a corner 2.5 above the centre
  // lands at 0.5.
  const Vec2 toDevice = 2.f / view.Size(), centre = view.Center();
  const glm::vec4 dark(Vec3(look.dark.r, look.dark.g, look.dark.b) * alpha, look.grey);
  for (int i = 0; i < 4; ++i) {
    const Color tint = look.color * quad.colors[i];
    const float cover = alpha * quad.colors[i].a;
    // White at alpha 0.5 and brightness 1 gives 0.5 in all four parts. An additive look has the
    // last one 0, so the background stays whole under it.
    const glm::vec4 light(Vec3(tint.r, tint.g, tint.b) * (look.brightness * cover),
                          look.additive ? 0 : cover);
    batch.push_back({(corners[i] - centre) * toDevice, quad.uvs[i], light, dark});
  }
}

bool GlPainter::Sees(const Box& box) const {
  const Affine& place = state.transform;
  return IsVisible(BoundsOf({place * box.min, place * Vec2(box.max.x, box.min.y), place * box.max,
                             place * Vec2(box.min.x, box.max.y)}));
}

const Sheet* GlPainter::PageUnder(const Box& box) const {
  const Affine& place = state.transform;
  const Box bounds = BoundsOf({place * box.min, place * Vec2(box.max.x, box.min.y), place * box.max,
                               place * Vec2(box.min.x, box.max.y)});
  // The newest batch under the box. A quad may join that one or a later one, but an earlier one
  // would put it beneath what it should cover.
  const int under = cover.Latest(cover.CellsOf(state.clip ? Meet(bounds, *state.clip) : bounds));
  // A batch of another clip can't be joined, though one of its page that comes after may be.
  for (const bool sameClip : {true, false}) {
    const auto pageOf = [&](int batch) -> const Sheet* {
      const Kind& kind = batches[batch].kind;
      const bool fits = kind.sheet && kind.sheet->atlas && (!sameClip || kind.clip == state.clip);
      return fits ? kind.sheet : nullptr;
    };
    if (under >= 0 && pageOf(under)) return pageOf(under);
    for (int batch = static_cast<int>(used) - 1; batch > under; --batch) {
      if (pageOf(batch)) return pageOf(batch);
    }
  }
  return nullptr;
}

bool GlPainter::IsVisible(const Box& bounds) const {
  return bounds.Overlaps(view) && (!state.clip || bounds.Overlaps(*state.clip));
}

std::vector<GlPainter::Vertex>& GlPainter::BatchFor(const Kind& kind, const Box& bounds) {
  const Box drawn = kind.clip ? Meet(bounds, *kind.clip) : bounds;
  const Cover::Cells cells = cover.CellsOf(drawn);
  // The batches before the view's are another view's.
  const int before = static_cast<int>(viewStart) - 1;
  // Starting no lower than `before` ends the search at the view's first batch, even if the last
  // view ended with the same kind.
  const int under = std::max(cover.Latest(cells), before);
  // Say batch 0 is of kind A and batch 1 of kind B, and a quad of kind A comes. If batch 1 isn't
  // under it, the search steps back to 0 and joins it. If batch 1 is, the search stops at 1, the
  // kinds differ, and batch 2 is opened.
  int chosen = static_cast<int>(used) - 1;
  while (chosen > under && batches[chosen].kind != kind) --chosen;
  // `before` may be -1, so it is tested ahead of any indexing. A batch with 4096 quads has used up
  // the indices, and another of the same kind follows it.
  if (chosen == before || batches[chosen].kind != kind ||
      batches[chosen].vertices.size() == kMostQuads * 4) {
    if (used == batches.size()) batches.emplace_back();
    batches[used].kind = kind;
    chosen = static_cast<int>(used++);
  }
  // `chosen` is never below `under`, so a cell's number never goes down.
  cover.Mark(cells, chosen);
  // Good until the next call, which may grow `batches` and move them.
  return batches[chosen].vertices;
}

void GlPainter::Flush(const View& each) {
  const std::span drawn =
      std::span(batches).subspan(each.firstBatch, each.endBatch - each.firstBatch);
  joined.clear();
  for (const Batch& batch : drawn)
    joined.insert(joined.end(), batch.vertices.begin(), batch.vertices.end());
  if (joined.empty()) return;
  // One upload serves the whole view; each batch then draws its own stretch, starting at `first`.
  glBufferData(GL_ARRAY_BUFFER, joined.size() * sizeof(Vertex), joined.data(), GL_STREAM_DRAW);

  size_t first = 0;
  for (const Batch& batch : drawn) {
    const Kind& kind = batch.kind;
    // A large picture is decoded on its first use, and the buffers of that are worth handing back.
    if (kind.sheet && !kind.sheet->kept && pictures.insert(kind.sheet).second) trimDue = true;
    textures.Bind({.sheet = kind.sheet, .texture = kind.texture});
    kind.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    kind.clip ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    if (kind.clip) {
      // The scissor counts pixels from the view's lower left corner: a clip starting 5 units above
      // it, at 72 pixels a unit, starts at row 360.
      const glm::ivec2 from = glm::round((kind.clip->min - each.box.min) * each.pixelsPerUnit);
      // An inside-out clip would have a negative size, which glScissor rejects.
      const glm::ivec2 size = glm::max(glm::round(kind.clip->Size() * each.pixelsPerUnit), Vec2(0));
      glScissor(from.x, from.y, size.x, size.y);
    }
    PointAttributesAt(first);
    // Four vertices make six indices: a batch of 3 quads has 12 vertices and draws 18.
    glDrawElements(GL_TRIANGLES, batch.vertices.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
    first += batch.vertices.size();
    ++drawCalls;
  }
}

void GlPainter::Cover::Clear(const Box& box) {
  view = box;
  latest.assign(size_t(kCells.x) * kCells.y, -1);
}

GlPainter::Cover::Cells GlPainter::Cover::CellsOf(const Box& box) const {
  // In a view of 16 by 9 units a cell is a quarter of a unit, so a box from 1 to 2.1 touches cells
  // 4 to 8. Boxes that share a cell without touching count as overlapping, which may cost a draw
  // call but keeps the order right.
  const Vec2 scale = Vec2(kCells) / view.Size();
  const glm::ivec2 last = kCells - 1;
  return {glm::clamp(glm::ivec2(glm::floor((box.min - view.min) * scale)), glm::ivec2(0), last),
          glm::clamp(glm::ivec2(glm::floor((box.max - view.min) * scale)), glm::ivec2(0), last)};
}

int GlPainter::Cover::Latest(const Cells& cells) const {
  int found = -1;
  for (int y = cells.min.y; y <= cells.max.y; ++y) {
    for (int x = cells.min.x; x <= cells.max.x; ++x) {
      found = std::max(found, latest[size_t(y) * kCells.x + x]);
    }
  }
  return found;
}

void GlPainter::Cover::Mark(const Cells& cells, int batch) {
  for (int y = cells.min.y; y <= cells.max.y; ++y) {
    // Both corners are within the block, hence the 1 added to the width.
    std::fill_n(latest.begin() + size_t(y) * kCells.x + cells.min.x, cells.max.x - cells.min.x + 1,
                batch);
  }
}

}  // namespace tg
