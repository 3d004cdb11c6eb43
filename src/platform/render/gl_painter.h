#pragma once

#include <unordered_set>
#include <vector>

#include "platform/render/gl_textures.h"
#include "platform/render/scene_drawing.h"

namespace tg {

/// Draws the scene with OpenGL ES 3 and one shader. A view's quads are gathered into batches, one
/// draw call each, that share a texture, a clip and whether they blend. A quad joins the latest
/// batch of its kind unless something drawn after that batch lies under it, so the picture is the
/// one that drawing each quad in turn would give. It needs a current context for as long as it
/// lives.
class GlPainter : public Painter, public Tracked {
 public:
  GlPainter();
  ~GlPainter() override;

  /// Draws what every camera sees, and returns the number of draw calls that took.
  int DrawScene();
  /// Draws it unless it would draw just what it last drew here, and says whether it drew.
  bool DrawChangedScene();
  /// Has the next frame drawn, whatever it draws: what was shown is lost, as when a window is
  /// uncovered or resized.
  void ForgetDrawn() { drawnLost = true; }
  /// The same into a texture of the screen's size, in place of the window.
  std::unique_ptr<Texture> DrawToTexture();

  void Draw(const Sprite& source, const Quad& quad, const Look& look) override;
  bool Sees(const Box& box) const override;
  float PixelsPerUnit() const override { return pixelsPerUnit; }
  const Sheet* PageUnder(const Box& box) const override;

  GlTextures& Textures() { return textures; }

 private:
  struct Vertex {
    Vec2 position, uv;
    glm::vec4 light;  ///< What white becomes, and how much of the background is covered.
    glm::vec4 dark;   ///< What black becomes, and the share of grey.
  };

  /// What quads must share to be drawn by one call.
  struct Kind {
    const Sheet* sheet = nullptr;
    const Texture* texture = nullptr;
    std::optional<Box> clip;
    bool opaque = false;
    bool operator==(const Kind&) const = default;
  };

  struct Batch {
    Kind kind;
    std::vector<Vertex> vertices;
  };

  /// For each cell of a grid over the view, the last batch that drew in it.
  class Cover {
   public:
    /// A block of cells, both corners within it.
    struct Cells {
      glm::ivec2 min, max;
    };

    /// Starts on a view, a box of the world, with nothing drawn.
    void Clear(const Box& box);
    /// The cells that a box of the world touches, as far as they lie in the view.
    Cells CellsOf(const Box& box) const;
    /// The last batch that drew in any of them, or -1.
    int Latest(const Cells& cells) const;
    /// Records that a batch, the last in all of them, draws there.
    void Mark(const Cells& cells, int batch);

   private:
    /// Cells of about 20 pixels at 1280x720: small enough to tell most neighbours apart.
    static constexpr glm::ivec2 kCells{64, 36};

    Box view;
    std::vector<int> latest;
  };

  /// What a camera sees: its batches, to be drawn into its target or on the screen.
  struct View {
    const Camera* camera = nullptr;
    Box box;
    float pixelsPerUnit = 1;
    size_t firstBatch = 0, endBatch = 0;
  };

  /// Gathers the batches of every view, drawing nothing yet.
  void Gather();
  void GatherView(const Camera& camera);
  /// Writes down what was gathered, all that decides the picture.
  void Record(FrameRecord& record) const;
  /// Whether a texture that was gathered has changed since it was last on the device.
  bool TexturesChanged() const;
  void DrawTargets();
  void DrawScreen();
  bool IsVisible(const Box& bounds) const;
  /// The vertices of the batch that a quad of this kind, over a box of the world, joins.
  std::vector<Vertex>& BatchFor(const Kind& kind, const Box& bounds);
  /// Draws the view's batches in their order.
  void Flush(const View& view);
  void PointAttributesAt(size_t vertex);

  GlTextures textures;
  SceneDrawing drawing;
  unsigned program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  std::vector<Batch> batches;  ///< Of all views in turn; those past `used` are kept for reuse.
  size_t used = 0;
  size_t viewStart = 0;     ///< The first batch of the view being gathered.
  std::vector<View> views;  ///< Those with a target first, then those on the screen.
  FrameRecord gathered, drawn;
  bool drawnLost = true;
  Cover cover;
  std::vector<Vertex> joined;
  Box view;
  float pixelsPerUnit = 1;
  int drawCalls = 0;
  std::unordered_set<const Sheet*> pictures;  ///< The large ones that the scene has shown.
  bool trimDue = false;                       ///< Since a scene went or a large picture was loaded.
};

}  // namespace tg
