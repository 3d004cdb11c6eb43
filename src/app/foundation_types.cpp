#include "app/component_types.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_animator.h"
#include "foundation/audio/sounder.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/object_properties.h"
#include "foundation/util/rig_animation.h"
#include "foundation/web/downloader.h"

namespace tg {

void RegisterFoundationTypes() {
  Register<AudioManager>();
  Register<CameraManager>();
  Register<Downloader>();
  Register<ObjectPooled>();
  Register<ObjectProperties>();
  Register<ObjectStorage>();
  Register<RigAnimation>();
  Register<RigAnimationTrigger>();
  Register<SoundAnimator>();
  Register<Sounder>();
}

}  // namespace tg
