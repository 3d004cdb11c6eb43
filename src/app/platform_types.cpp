#include "app/component_types.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/tile_grid.h"

namespace tg {

void RegisterPlatformTypes() {
  Register<Animator>();
  Register<AudioSource>();
  Register<BoneFollower>();
  Register<BoxCollider>();
  Register<Camera>();
  Register<CircleCollider>();
  Register<DrawGroup>();
  Register<LineRenderer>();
  Register<ParticleSystem>();
  Register<PolygonCollider>();
  Register<Skeleton>();
  Register<SortingGroup>();
  Register<TileGrid>();
  Register<TrailRenderer>();
}

}  // namespace tg
