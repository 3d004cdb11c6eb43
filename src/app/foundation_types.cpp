/*
 * Registers the component classes declared under foundation/, such as audio, pooling, shared UI
 * and web helpers. It runs second, after the platform list and before the battle list. Only
 * classes that are to be named as components belong here; other foundation helpers, such as the
 * event dispatcher that StartUp initialises, have no line.
 */
#include "app/component_types.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/button_sounds.h"
#include "foundation/audio/sound_animator.h"
#include "foundation/audio/sounder.h"
#include "foundation/localisation/language_text.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/button_key_board.h"
#include "foundation/ui/count_down.h"
#include "foundation/ui/custom_image.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/ui/notice_node.h"
#include "foundation/ui/popup_uis.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/tabs_manager.h"
#include "foundation/ui/template_preview.h"
#include "foundation/ui/ui_display.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/object_properties.h"
#include "foundation/util/rig_animation.h"
#include "foundation/web/downloader.h"
#include "foundation/web/text_auto_translate.h"

namespace tg {

// Sorted by character code like the other lists, so BoardHint precedes Board_UIs.
void RegisterFoundationTypes() {
  // StartUp calls CreateInstance on this class after registration and after the first scene has
  // loaded.
  Register<AudioManager>();
  Register<BoardHint>();
  Register<Board_UIs>();
  Register<ButtonKeyBoard>();
  Register<ButtonSounds>();
  Register<ButtonTab_ChangeColor>();
  Register<ButtonTab_ChangeSprite>();
  Register<CameraManager>();
  Register<CountDown>();
  Register<CrystalDisplay>();
  Register<CustomImage>();
  // Like AudioManager, this class also gets its instance through CreateInstance in StartUp.
  Register<Downloader>();
  Register<GameLayout>();
  Register<GemDisplay>();
  Register<GiftPreview>();
  Register<LanguageText>();
  Register<LoadingManager>();
  Register<LoadingObject>();
  Register<NoticeNode>();
  Register<ObjectPooled>();
  Register<ObjectProperties>();
  Register<ObjectStorage>();
  Register<PopupConfirm>();
  Register<Popup_UIs>();
  Register<RewardList>();
  Register<RigAnimation>();
  Register<RigAnimationTrigger>();
  // Comes before Sounder because the capital 'A' sorts below the small 'e'.
  Register<SoundAnimator>();
  Register<Sounder>();
  // Lives in the foundation layer, while GoldDisplay and HealthDisplay are registered with the
  // screens.
  Register<StarDisplay>();
  Register<TabsManager>();
  Register<TemplatePreview>();
  Register<TextAutoTranslate>();
  Register<TextPopNotification>();
}

}  // namespace tg
