/*
 * Fills the profile screen from a Profile value: name, ID, stars, and a tile for each hero and
 * tower. The table only displays what it is handed, while the board supplies the player's own
 * profile and saves an edited name. Both reach the name field, the table to fill it and the board
 * to listen to it.
 */
#include "screens/settings/board_profile.h"

#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/text_icon.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "screens/tower_menus/level_node.h"

namespace tg {

void ProfileHeroElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("levelText", levelText);
}

void ProfileHeroElement::Setup(const Sprite* sprite, int level, bool unlocked) {
  icon->SetSprite(sprite);
  icon->SetGrayScale(unlocked ? 0 : 1);
  levelText->SetText(std::to_string(level));
}

void ProfileTowerElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("levelNode", levelNode);
}

void ProfileTowerElement::Setup(const Sprite* sprite, int rank, bool unlocked) {
  icon->SetSprite(sprite);
  icon->SetGrayScale(unlocked ? 0 : 1);
  // A tower's picture stands on the medal's blue, which must grey with it to read as locked.
  Require<Image>()->look.grey = unlocked ? 0 : 1;
  levelNode->SetLevel(rank);
  // A locked tower shows no pips, whatever rank was just set.
  levelNode->Owner().SetActive(unlocked);
}

void ProfileTable::Describe(Fields& fields) {
  fields.Required("nameInput", nameInput);
  fields.Required("idText", idText);
  fields.Required("starTexts", starTexts);
  fields.Required("heroStruct", heroStruct);
  fields.Required("towerStruct", towerStruct);
  fields.Action("CopyID", this, &ProfileTable::CopyID);
}

void ProfileTable::Setup(Profile shown) {
  // The profile is kept after it is shown, because CopyID reads the ID from it later.
  profile = std::move(shown);
  nameInput->SetText(profile.name);
  // The dashes are only for display; the stored ID stays empty.
  idText->SetPlainText(Format("ID: {0}", profile.id.empty() ? "---" : profile.id));
  for (const auto& [level, total] : profile.stars) {
    // The level's numeric value is the index here, so the values must run from zero without
    // exceeding the labels, of which there are as many as kGameLevels has entries.
    starTexts[static_cast<int>(level)]->SetText(Format("{0} {1}", TextIcon::Star(level), total));
  }

  const ResourcesData& records = ResourcesData::Instance();
  // Clearing first lets Setup run each time the board begins without adding to the tiles of the
  // last showing.
  heroStruct.Clear();
  for (const Profile::HeroEntry& hero : profile.heroes) {
    // The index is not checked, so an entry's skinIndex must exist among that hero's skins.
    const Sprite* avatar = records.GetHeroDatabase(hero.id).skins[hero.skinIndex].avatar;
    heroStruct.GetObject().Setup(avatar, hero.level, hero.unlocked);
  }
  towerStruct.Clear();
  for (const Profile::TowerEntry& tower : profile.towers) {
    const Sprite* icon = records.GetTowerDatabase(tower.id).texture.icon;
    towerStruct.GetObject().Setup(icon, tower.rank, tower.unlocked);
  }
}

void ProfileTable::CopyID() {
  Device::Current().SetClipboard(profile.id);
  GameLayout::Instance()->PopNotice(ToLanguage("notice_copy_id_success"));
}

void BoardProfile::Describe(Fields& fields) { fields.Required("nameInput", nameInput); }

void BoardProfile::OnCreate() {
  // Found here because OnBegin passes the profile straight to it.
  table = Owner().RequireInChildren<ProfileTable>();
  // The name is saved when editing ends, not at each keystroke.
  nameInput->onEndEdit.Add(this, GameDatas::SetPlayerName);
}

}  // namespace tg
