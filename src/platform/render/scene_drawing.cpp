/*
 * Gathers what one camera shows, then sorts it and draws it. The walk hands each child its own
 * copy of the context, so transform, alpha and clip build up down a branch and never reach
 * siblings. Each item keeps its finished state, which lets drawing order differ from the order of
 * the walk.
 */
#include "platform/render/scene_drawing.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

// A mirroring transform swaps the corners, hence the new min and max.
void Narrow(Painter::State& state, const Box& local) {
  const Vec2 a = state.transform * local.min, b = state.transform * local.max;
  const Box box{glm::min(a, b), glm::max(a, b)};
  state.clip = state.clip
                   ? Box{glm::max(box.min, state.clip->min), glm::min(box.max, state.clip->max)}
                   : box;
}

}  // namespace

void SceneDrawing::Draw(const Camera& camera, Painter& painter) {
  items.clear();
  for (const auto& object : Scene::Root().Children())
    Collect(*object, {.shown = camera.world}, camera);

  sorted.clear();
  // Pointers are taken only once `items` is full, as growing it would move them.
  for (const Item& item : items) sorted.push_back(&item);
  std::ranges::sort(sorted, {}, [](const Item* item) {
    return std::tuple(item->order, -item->depth, item->sequence);
  });
  for (const Item* item : sorted) {
    painter.state = item->state;
    item->renderer->Draw(painter);
  }
}

void SceneDrawing::Collect(const Object& object, Context context, const Camera& camera) {
  if (!object.IsActive()) return;
  context.state.transform = context.state.transform * object.LocalToParent();
  // Depth stops adding up below a group, so its renderers tie on order and depth, and sequence
  // decides.
  if (!context.groupOrder) context.depth += object.LocalPosition().z;

  if (const SortingGroup* group = object.Get<SortingGroup>()) {
    if (group->camera && group->camera != &camera) return;
    // A group without a camera keeps what was passed down.
    context.shown |= group->camera == &camera;
    context.groupOrder = group->order;
  }
  object.ForEach<DrawGroup>([&](const DrawGroup& group) {
    context.state.alpha *= group.alpha;
    if (const std::optional<Box> clip = group.Clip()) Narrow(context.state, *clip);
  });
  if (context.state.alpha <= 0) return;

  object.ForEach<Renderer>([&](Renderer& renderer) {
    if (!context.shown || !renderer.IsLive() || renderer.look.color.a <= 0) return;
    items.push_back({context.groupOrder.value_or(renderer.order), context.depth, items.size(),
                     &renderer, context.state});
  });
  for (const auto& child : object.Children()) Collect(*child, context, camera);
}

}  // namespace tg
