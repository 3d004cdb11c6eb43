/*
 * Registers the component classes of the screens, from the title and menus to the boards, HUD,
 * shop and wiki, together with a few from services/. It is the last of the five lists, so every
 * lower layer is registered by the time it runs. The calls depend on nothing but the included
 * class declarations and leave no state in this file. A class from services/ goes here as well,
 * because there is no separate list for that layer.
 */
#include "app/component_types.h"
#include "screens/boards/battle_boards.h"
#include "screens/boards/board_language.h"
#include "screens/boards/end_boards.h"
#include "screens/boards/hero_level_display.h"
#include "screens/boards/stars.h"
#include "screens/equipment/equipment_compose.h"
#include "screens/equipment/equipment_element.h"
#include "screens/equipment/equipment_slots.h"
#include "screens/equipment/popup_equipment_information.h"
#include "screens/equipment/popup_equipment_properties.h"
#include "screens/equipment/tab_equipments.h"
#include "screens/heroes/board_hero.h"
#include "screens/heroes/hero_element.h"
#include "screens/heroes/hero_main_properties.h"
#include "screens/heroes/hero_skills.h"
#include "screens/heroes/object_preview_animate.h"
#include "screens/heroes/pet_properties.h"
#include "screens/heroes/popup_replace_hero.h"
#include "screens/heroes/tab_pets.h"
#include "screens/hud/battle_displays.h"
#include "screens/hud/enemies_encyclopedia.h"
#include "screens/hud/hero_ui_element.h"
#include "screens/hud/hero_ui_skill_element.h"
#include "screens/hud/item_element.h"
#include "screens/hud/item_table.h"
#include "screens/hud/item_tray.h"
#include "screens/lessons/battle_steps.h"
#include "screens/lessons/character_talk.h"
#include "screens/lessons/game_menu_tutorial_stage.h"
#include "screens/lessons/game_play_tutorial_stage.h"
#include "screens/lessons/hand.h"
#include "screens/menu/board_select_stage.h"
#include "screens/menu/board_world_map.h"
#include "screens/menu/effect_manager.h"
#include "screens/menu/game_menu_controller.h"
#include "screens/menu/stage_map.h"
#include "screens/menu/world_rewards.h"
#include "screens/rewards/board_daily_gift.h"
#include "screens/rewards/board_quest.h"
#include "screens/rewards/board_time_reward.h"
#include "screens/rewards/time_reward_battle.h"
#include "screens/settings/backup_table.h"
#include "screens/settings/board_profile.h"
#include "screens/settings/board_settings.h"
#include "screens/shop/board_shop.h"
#include "screens/shop/equipment_chests.h"
#include "screens/shop/gem_shop_video_element.h"
#include "screens/shop/item_shop.h"
#include "screens/title/game_start_controller.h"
#include "screens/tower_menus/level_node.h"
#include "screens/tower_menus/tower_builder_table.h"
#include "screens/tower_menus/tower_popup_infomation.h"
#include "screens/tower_menus/tower_upgrader_table.h"
#include "screens/tower_skills/board_upgrade_tower.h"
#include "screens/tower_skills/upgrade_tower_info.h"
#include "screens/wiki/board_wiki.h"
#include "screens/wiki/wiki_enemy.h"
#include "screens/wiki/wiki_enemy_information.h"
#include "screens/wiki/wiki_tower.h"
#include "services/ads/house_ads.h"
#include "services/ads/tessaly_ads.h"
#include "services/backup/service_manager.h"
#include "services/promotion/kestrum_ads_viewer.h"

namespace tg {

// Sorted by character code across all folders, so the classes of one screen are spread out: the
// pieces of a board are filed under their own names and not under the board's. To find what a
// header contributes, search by class name instead of by position.
void RegisterScreenTypes() {
  Register<BackupTable>();
  Register<BoardDailyGift>();
  Register<BoardDefeat>();
  Register<BoardEndGame>();
  Register<BoardEnemyInformation>();
  Register<BoardHero>();
  Register<BoardHeroExp>();
  Register<BoardLanguage>();
  Register<BoardNoticePriorityEnemy>();
  Register<BoardPause>();
  Register<BoardProfile>();
  Register<BoardQuest>();
  Register<BoardSelectStage>();
  Register<BoardSettings>();
  Register<BoardShop>();
  Register<BoardStory>();
  Register<BoardTimeReward>();
  Register<BoardUpgradeTower>();
  Register<BoardVictory>();
  Register<BoardWiki>();
  Register<BoardWorldMap>();
  Register<BonusEffect>();
  Register<ButtonExit>();
  Register<ButtonSpeedGame>();
  Register<CharacterTalk>();
  Register<DailyGiftElement>();
  // The 30-day class precedes the 7-day one, as digits are compared as text and '3' sorts below
  // '7'. DailyGiftElement comes before both because 'E' sorts below '_'.
  Register<DailyGift_30Days>();
  Register<DailyGift_7Days>();
  Register<EffectManager>();
  Register<EffectMove>();
  Register<EndGameAnimate>();
  Register<EnemiesCountDisplay>();
  Register<EnemiesEncyclopedia>();
  Register<EnemyInformationElement>();
  Register<EquipmentChest>();
  Register<EquipmentChestShopElement>();
  Register<EquipmentCompose>();
  Register<EquipmentComposeElement>();
  Register<EquipmentElement>();
  Register<EquipmentInventoryElement>();
  Register<EquipmentRankPropertyElement>();
  Register<EquipmentSlotElement>();
  Register<EquipmentSlotManager>();
  // The GameMenu_ and GamePlay_ classes here are those of the menu and the lessons; the
  // controller, data and spawning classes that start with GamePlay_ are in the battle list.
  Register<GameMenu_Controller>();
  Register<GameMenu_Tutorial_Stage>();
  Register<GameMenu_Tutorial_StageHandle>();
  Register<GameMenu_Tutorial_TowerHandle>();
  Register<GamePlay_Tutorial_ItemHandle>();
  Register<GamePlay_Tutorial_ObjectHandle>();
  Register<GamePlay_Tutorial_Stage>();
  Register<GamePlay_Tutorial_TowerHandle>();
  Register<GamePlay_Tutorial_WaveHandle>();
  Register<GameStart_Controller>();
  Register<GemShopVideoElement>();
  Register<GoldDisplay>();
  // The HUD and lesson pieces use short general names like this one. The lists share the namespace
  // tg, so a new class must not reuse a name from any layer.
  Register<Hand>();
  Register<HealthDisplay>();
  Register<HeroElement>();
  Register<HeroExpElement>();
  Register<HeroLevelDisplay>();
  Register<HeroMainProperties>();
  Register<HeroReplaceElement>();
  Register<HeroSkillElement>();
  // Stands after HeroSkillElement because the small 's' sorts above the capital 'E'. StageMissions
  // and StageMissionElement follow the same rule.
  Register<HeroSkills>();
  Register<HeroUIElement>();
  Register<HeroUISkillElement>();
  Register<HouseSpot>();
  Register<ItemElement>();
  Register<ItemFreeElement>();
  Register<ItemFreeTable>();
  Register<ItemShopElement>();
  Register<ItemShopTable>();
  Register<ItemTable>();
  Register<ItemTray>();
  // One of the classes from services/, sorted in among the screens.
  Register<KestrumAdsViewer>();
  Register<LanguageItem>();
  Register<LevelNode>();
  Register<ObjectPreviewAnimate>();
  Register<PetElement>();
  Register<PetProperties>();
  Register<PetSkillElement>();
  Register<PopupEquipmentInformation>();
  Register<PopupEquipmentProperties>();
  // The plural name comes after PopupEquipmentInformation and PopupEquipmentProperties, since a
  // small 's' sorts above 'I' and 'P'.
  Register<PopupEquipmentsRewarded>();
  Register<PopupReplaceHero>();
  Register<PopupWorldReward>();
  Register<PriorityEnemyDisplay>();
  Register<ProfileHeroElement>();
  Register<ProfileTable>();
  Register<ProfileTowerElement>();
  Register<PromotionButton>();
  Register<QuestElement>();
  Register<QuestGenerator>();
  Register<QuestTimer>();
  Register<SellTowerButton>();
  // StartUp creates the instance of this class itself, after the first scene has loaded.
  Register<ServiceManager>();
  Register<StageLevel>();
  Register<StageMissionElement>();
  Register<StageMissions>();
  Register<StageTargetElement>();
  Register<StageTargetLevelElement>();
  Register<StageTargetManager>();
  // Separate from StarDisplay, which is in the foundation list.
  Register<Star>();
  Register<StarPoping>();
  Register<TabEquipments>();
  Register<TabPets>();
  // This class also gets its instance from StartUp, just before the promotion request is made.
  Register<TessalyAds>();
  Register<TextRuner>();
  Register<TimeReward_Battle_Controller>();
  Register<TimeReward_Battle_Enemy>();
  Register<TimeReward_Battle_Hero>();
  Register<TowerBuilderElement>();
  Register<TowerBuilderTable>();
  Register<TowerPopupInfomation>();
  // The long name belongs between the builder and popup classes above and TowerUpgraderTable
  // below; the towers that fight are registered with the combatants.
  Register<TowerUpgraderElementLevelNode>();
  Register<TowerUpgraderTable>();
  Register<UpgradeTowerBranchButton>();
  Register<UpgradeTowerButton>();
  Register<UpgradeTowerElement>();
  Register<UpgradeTowerGroup>();
  Register<UpgradeTowerInfo>();
  Register<VersionDisplay>();
  Register<VideoRender>();
  Register<WaveDisplay>();
  Register<WaveNotification>();
  Register<WikiEnemy>();
  Register<WikiEnemyElement>();
  Register<WikiEnemyInformation>();
  Register<WikiTower>();
  Register<WikiTowerElement>();
  Register<WikiTowerGroup>();
  Register<WikiTowerInformation>();
  Register<WindDisplay>();
  // A complete name that also begins the three after it, so it comes first of the four.
  Register<World>();
  Register<WorldAnimate>();
  Register<WorldMapElement>();
  Register<WorldRewardElement>();
}

}  // namespace tg
