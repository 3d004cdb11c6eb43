#pragma once

namespace tg {

/// The events of the game, with what each carries. The numbers are fixed.
enum class EventID {
  None = 0,
  GoldChanged = 1,  ///< int: the battle gold
  TowerUpgraderChanged = 2,
  WaveChanged = 3,              ///< std::pair<int, int>: the wave, and how many there are
  EnemiesCountChanged = 4,      ///< int: the enemies on the field
  SpeedGameChanged = 5,         ///< float: the speed factor
  IndicativeTargetChanged = 6,  ///< Object*: the marked object, or null
  HealthChanged = 7,            ///< int: the lives
  QuantityItemChanged = 8,      ///< ItemID
  GameLevelChanged = 9,         ///< GameLevel
  CrystalChanged = 10,          ///< int: the balance
  TowerRankChanged = 11,        ///< TowerID
  StarsUsedChanged = 12,
  GemChanged = 13,             ///< int: the balance
  LevelHeroChanged = 14,       ///< HeroID
  LevelSkillHeroChanged = 15,  ///< HeroID
  HeroUnlocked = 16,           ///< HeroID
  HeroesUsedChanged = 17,
  SkinHeroChanged = 18,
  NotEnoughCrystal = 19,
  NotEnoughGem = 20,
  EnemiesInWaveChanged = 21,  ///< std::pair<int, int>: spawned so far, and in all
  DailyGiftChanged = 22,
  QuestChanged = 23,  ///< int: a counter's value. Nothing when a quest is claimed
  AdsChanged = 25,
  TimeTargetTimeRewardChanged = 26,
  ServiceChanged = 27,   ///< bool: true, after signing in
  PetsUsedChanged = 29,  ///< PetID
  PetUnlocked = 30,      ///< PetID
  LevelPetChanged = 31,  ///< PetID
  HeroElementChanged = 32,
  WindChanged = 33,  ///< float: the intensity
  CountVideoGemShopChanged = 34,
  WorldRewardCollected = 35,
  EquipmentRankChanged = 36,   ///< int: the piece's code
  EquipmentLevelChanged = 37,  ///< int: the piece's code
  EquipmentsChanged = 38,
  EquipmentEquippedChanged = 39,  ///< int: the piece's code
  EquipmentSelectedChanged = 40,  ///< int: the piece's code
  ComposeChanged = 41,
};

}  // namespace tg
