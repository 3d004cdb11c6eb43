/*
 * Registers the component classes of the platform layer: animation, audio, navigation, physics,
 * rendering, UI and video. RegisterComponentTypes calls it first, so these classes are in place
 * before those of the layers built on them. The other four lists have the same form.
 */
#include "app/component_types.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_map.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tile_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/paged_view.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/video/video_player.h"

namespace tg {

// One call per class, sorted by name. Some classes have no header named after them, such as
// BoneFollower and TrailRenderer; they are declared in one of the headers above, so an include
// that seems to have no matching call may still be needed.
void RegisterPlatformTypes() {
  Register<Animator>();
  Register<AudioSource>();
  Register<BoneFollower>();
  Register<BoxCollider>();
  Register<Button>();
  // The battle's camera rig requires one of these among its children.
  Register<Camera>();
  Register<Canvas>();
  Register<CanvasGroup>();
  // The three colliders are sorted by their own names and so lie apart: a new shape goes to its
  // alphabetical place, not next to the others.
  Register<CircleCollider>();
  Register<DrawGroup>();
  Register<Image>();
  Register<InputField>();
  Register<Layout>();
  Register<LineRenderer>();
  Register<Mask>();
  Register<NavAgent>();
  Register<NavMap>();
  Register<PagedView>();
  Register<ParticleSystem>();
  Register<PolygonCollider>();
  Register<Rect>();
  Register<ScrollView>();
  Register<Skeleton>();
  Register<Slider>();
  // Sorted apart from DrawGroup and CanvasGroup, since the first letters decide and not the shared
  // ending.
  Register<SortingGroup>();
  Register<SpriteRenderer>();
  Register<Text>();
  Register<TileGrid>();
  Register<Toggle>();
  Register<TrailRenderer>();
  Register<VideoPlayer>();
}

}  // namespace tg
