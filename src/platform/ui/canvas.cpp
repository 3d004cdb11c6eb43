/*
 * Keeps a per-run list of the enabled canvases that have a camera, and fits each one to its
 * camera's view before laying it out.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace tg {
namespace {

struct ScreenCanvases : std::vector<Canvas*> {};

}  // namespace

std::span<Canvas* const> Canvas::OnScreen() { return PerRun<ScreenCanvases>(); }

void Canvas::LayOutAll() {
  for (Canvas* canvas : OnScreen()) canvas->FillView();
}

void Canvas::OnEnable() {
  if (!camera) return LayOut(Owner());
  PerRun<ScreenCanvases>().push_back(this);
  FillView();
}

void Canvas::OnDisable() { std::erase(PerRun<ScreenCanvases>(), this); }

void Canvas::FillView() {
  // Scaling by the inverse of the factor that enlarges the size below leaves the rect exactly
  // covering the view in the world.
  Owner().SetScale(1 / kArtUnits);
  Owner().SetPosition(camera->View().Center());
  Owner().GetOrAdd<Rect>().size = camera->View().Size() * kArtUnits;
  LayOut(Owner());
}

}  // namespace tg
