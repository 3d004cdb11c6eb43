#pragma once

#include <vector>

#include "platform/render/gl_textures.h"
#include "platform/render/scene_drawing.h"

namespace tg {

/// Draws the scene with OpenGL ES 3 and one shader. Quads are batched until the texture or the clip
/// changes. It needs a current context for as long as it lives.
class GlPainter : public Painter, public Tracked {
 public:
  GlPainter();
  ~GlPainter() override;

  /// Draws what every camera sees, and returns the number of draw calls that took.
  int DrawScene();
  /// The same into a texture of the screen's size, in place of the window.
  std::unique_ptr<Texture> DrawToTexture();

  void Draw(const Sprite& source, const Quad& quad, const Look& look) override;
  bool Sees(const Box& box) const override;
  float PixelsPerUnit() const override { return pixelsPerUnit; }

  GlTextures& Textures() { return textures; }

 private:
  struct Vertex {
    Vec2 position, uv;
    glm::vec4 light;  ///< What white becomes, and how much of the background is covered.
    glm::vec4 dark;   ///< What black becomes, and the share of grey.
  };

  struct Batch {
    Sprite source;  ///< Only its sheet or texture counts.
    std::optional<Box> clip;
    bool opaque = false;
  };

  void DrawTargets();
  void DrawScreen();
  void DrawView(const Camera& camera);
  bool IsVisible(const std::array<Vec2, 4>& corners) const;
  void Flush();

  GlTextures textures;
  SceneDrawing drawing;
  unsigned program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  std::vector<Vertex> vertices;
  Batch batch;
  Box view;
  float pixelsPerUnit = 1;
  int drawCalls = 0;
};

}  // namespace tg
