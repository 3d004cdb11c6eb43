/*
 * Brings the game up in a fixed order: component types, online time, first scene, then the hooks
 * of the single systems. Each step is a plain call made once, in sequence, and an exception from
 * any of them ends the start and reaches main.
 */
#include "app/start_up.h"

#include "app/component_types.h"
#include "app/game_init.h"
#include "battle/combat/indicative_target.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/save_prefs_key_recovery.h"
#include "foundation/time/time_game.h"
#include "foundation/time/time_online.h"
#include "foundation/web/downloader.h"
#include "platform/scene/scene.h"
#include "services/ads/tessaly_ads.h"
#include "services/backup/corvane_database_manager.h"
#include "services/backup/service_manager.h"
#include "services/promotion/kestrum.h"

namespace tg {

void StartUp(const std::string& firstScene) {
  // Has to precede the scene load, since content can name a component class only after it is
  // registered.
  RegisterComponentTypes();
  TimeOnline::Init();
  // The scene loads before the hooks below have run, so code that runs during this load cannot
  // count on the instances they create, such as those of AudioManager or Downloader.
  Scene::LoadNow(firstScene);

  EventDispatcher::Init();
  AudioManager::CreateInstance();
  PoolingManager::Init();
  TimeGame::Init();
  IndicativeTargetManager::Init();
  Downloader::CreateInstance();
  TessalyAds::CreateInstance();
  Kestrum::Request();
  ServiceManager::CreateInstance();
  CorvaneDatabaseManager::Init();
  // Sets the frame rate late in the start-up, so the steps above run before that setting is made.
  GameInit::Init();
  SavePrefsKeyRecovery::Init();
}

}  // namespace tg
