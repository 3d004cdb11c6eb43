#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace tg {

/// Walks the scene for one camera, and has its renderers draw in their order.
class SceneDrawing {
 public:
  void Draw(const Camera& camera, Painter& painter);

 private:
  struct Item {
    int order;
    float depth;
    size_t sequence;
    Renderer* renderer;
    Painter::State state;
  };

  /// What an object passes on to its children.
  struct Context {
    Painter::State state;
    float depth = 0;
    bool shown = false;  ///< By this camera.
    std::optional<int> groupOrder;
  };

  void Collect(const Object& object, Context context, const Camera& camera);

  std::vector<Item> items;
  std::vector<const Item*> sorted;
};

}  // namespace tg
