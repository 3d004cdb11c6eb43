/*
 * Registers the component classes declared under battle/, one Register call per class, when
 * RegisterComponentTypes reaches this layer. Once the call returns, content can refer to these
 * classes by name, which is why StartUp runs all the lists before it loads the first scene. The
 * function keeps no state of its own, and no call uses the result of another. A new class needs
 * two edits here: the include that declares it and a Register line. The includes are sorted by
 * path and the calls by class name, so the two halves do not run in parallel.
 */
#include "app/component_types.h"
#include "battle/camera/camera_movement.h"
#include "battle/camera/camera_vibrate.h"
#include "battle/camera/camera_views.h"
#include "battle/camera/camera_zoom.h"
#include "battle/combat/character_affect.h"
#include "battle/combat/indicative_target_catcher.h"
#include "battle/combat/object_data.h"
#include "battle/combat/object_effect_manager.h"
#include "battle/combat/object_life.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/object_skel_destroyed.h"
#include "battle/combat/object_take_damage.h"
#include "battle/combat/range_display.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/controller/hero_manager.h"
#include "battle/dragdrop/get_object.h"
#include "battle/dragdrop/order_drags.h"
#include "battle/dragdrop/unit_drag_sources.h"
#include "battle/effects/blood.h"
#include "battle/effects/character_animate.h"
#include "battle/effects/clip_cue.h"
#include "battle/effects/ice_road.h"
#include "battle/effects/particle_tools.h"
#include "battle/effects/telepot.h"
#include "battle/effects/tombstone_revival.h"
#include "battle/effects/visual_tools.h"
#include "battle/farm/field.h"
#include "battle/farm/seed_table.h"
#include "battle/items/bamboo.h"
#include "battle/items/item_buffs.h"
#include "battle/items/item_drag.h"
#include "battle/items/item_drop.h"
#include "battle/items/item_effects.h"
#include "battle/items/sunflower.h"
#include "battle/map/map.h"
#include "battle/map/map_builder.h"
#include "battle/map/map_fixtures.h"
#include "battle/map/obstacle.h"
#include "battle/map/path_road.h"
#include "battle/map/scene_object_manager.h"
#include "battle/map/trees.h"
#include "battle/map/wind_manager.h"
#include "battle/movement/chase_movement.h"
#include "battle/movement/enemy_motor.h"
#include "battle/movement/ghost_movement.h"
#include "battle/movement/parabol_movement.h"
#include "battle/movement/path_movement.h"
#include "battle/movement/target_movement.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/direct.h"
#include "battle/waves/direct_manager.h"
#include "battle/waves/direct_show_enemies.h"
#include "battle/waves/game_play_spawn_enemies.h"

namespace tg {

// The calls are in plain character order, where capitals come before the underscore and the
// underscore before small letters. CameraVibrate therefore stands before Camera_Movement, since
// 'V' sorts below '_'. Keeping to this order makes a missing or repeated class easy to spot.
void RegisterBattleTypes() {
  Register<AllyGetMovement>();
  Register<AllyObjectDrag>();
  Register<Bamboo>();
  Register<BambooBush>();
  Register<Blood>();
  Register<CameraFit>();
  Register<CameraVibrate>();
  // Content that uses this class needs two more registered types: its SetActive requires a
  // Camera_Zoom on the same component's side, and its OnCreate requires a Camera among the
  // children. Camera is in the platform list, which has already run by now.
  Register<Camera_Movement>();
  Register<Camera_View>();
  Register<Camera_ViewStart>();
  // Camera_Movement::SetActive switches this component together with the pan, so the two are
  // expected to exist side by side.
  Register<Camera_Zoom>();
  Register<CharacterAnimate>();
  Register<CharacterAnimateRandom>();
  Register<Character_Affect>();
  Register<Character_TakeDamage>();
  Register<ChaseMovement>();
  Register<ClipCue>();
  Register<Direct>();
  Register<DirectBoundScaler>();
  Register<DirectLine>();
  Register<DirectManager>();
  Register<DirectShowEnemies>();
  Register<DrawerElement>();
  Register<EnemyItem>();
  // Listed here and not beside the other Enemy_ names of the combatant list, because the header is
  // under battle/movement. The folder of the header picks the list, not the prefix of the class.
  Register<Enemy_Motor>();
  Register<Field>();
  Register<Fish>();
  Register<GamePlay_Controller>();
  Register<GamePlay_Data>();
  Register<GamePlay_LoadMap>();
  Register<GamePlay_SpawnEnemies>();
  Register<GamePlay_UIManager>();
  // Camera_Movement asks this class's instance whether an order is being dragged, and copes with
  // there being none. On Windows the system headers define a macro of the same name, so a source
  // file that includes them before this class is declared or used sees another identifier.
  Register<GetObject>();
  Register<GhostMovement>();
  Register<GoldDrop>();
  Register<GuardGetMovement>();
  Register<GuardObjectDrag>();
  Register<HeroManager>();
  Register<HeroSkillDrag>();
  Register<HeroUIGetMovement>();
  Register<IceRoad>();
  Register<IndicativeTargetCatcher>();
  Register<ItemBamboo>();
  Register<ItemBambooDrag>();
  Register<ItemDrop>();
  Register<ItemHealth>();
  Register<ItemMeteor>();
  Register<ItemMushroom>();
  Register<ItemPowerBuff>();
  Register<ItemRangeBuff>();
  Register<ItemSnapDrag>();
  Register<ItemSpaceTunnel>();
  Register<ItemSpawner>();
  Register<ItemSpeedAttackBuff>();
  Register<Map>();
  Register<ObjectEffectManager>();
  Register<ObjectManager>();
  // Sorts after ObjectManager because 'n' comes before 'p' in the eighth and ninth letters' run
  // "Man" and "Map".
  Register<ObjectMap_Destroyed>();
  Register<ObjectRange>();
  Register<ObjectSkel_Destroyed>();
  Register<ObjectStartOnScene>();
  Register<Object_Data>();
  Register<Object_Life>();
  Register<Object_TakeDamage>();
  Register<PanelBG>();
  Register<ParabolMovement>();
  Register<ParticleStopCallback>();
  Register<ParticleTimer>();
  Register<PathMovement>();
  Register<PathRoad>();
  Register<Plant>();
  Register<Position2DAnchor>();
  Register<RangePlanRotation>();
  Register<RangeScaler>();
  Register<RoadNode>();
  Register<SceneObjectManager>();
  Register<SeedElement>();
  Register<SeedTable>();
  Register<Snow>();
  Register<SpaceTunnelMouth>();
  // Spelled with a capital F, unlike the three names below it. C++ tells the spellings apart, and
  // the capital puts this one first.
  Register<SunFlowerClove>();
  Register<Sunflower>();
  Register<SunflowerCloveDrag>();
  Register<SunflowerSkin>();
  Register<TargetMovement>();
  Register<Telepot>();
  Register<TombstoneRevival>();
  // The two placement classes belong to the battle layer, while the towers themselves are
  // registered with the combatants.
  Register<TowerPlacement>();
  Register<TowerPlacementBuilder>();
  Register<TrailReset>();
  Register<TreeIdleRandom>();
  Register<TreeSkinRandom>();
  Register<Tree_TakeDamage>();
  Register<UpdateUV>();
  Register<Vibrator>();
  Register<WindManager>();
  Register<WolfGetMovement>();
  Register<WolfObjectDrag>();
}

}  // namespace tg
