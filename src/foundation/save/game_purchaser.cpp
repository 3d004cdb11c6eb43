/*
 * Spends crystals and gems. If the balance covers the price, it is lowered first and the action
 * runs afterwards; if not, nothing is spent and a prompt offers the shop at the matching tab. The
 * price texts follow the same comparison, so a price shows red exactly when a purchase would be
 * turned down.
 */
#include "foundation/save/game_purchaser.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/tabs_manager.h"
#include "foundation/ui/text_icon.h"

namespace tg {
namespace {

void OfferShop(std::string_view textKey, std::string_view icon, int tab, EventID event) {
  AudioManager::PlaySoundStatic("denied");
  // The tab is captured by value, because the callback can run after this function has returned.
  GameLayout::Instance()->PopConfirm(Format(ToLanguage(textKey), icon),
                                     [tab] { GamePurchaser::OpenShop(tab); });
  EventDispatcher::PostEvent(event);
}

std::string ShowPrice(int price, int balance, std::string_view icon) {
  return TextIcon::ToPrice(
      balance >= price ? std::to_string(price) : Extensions::ToColor(price, kRed), icon);
}

}  // namespace

void GamePurchaser::UseCrystal(int price, const std::function<void()>& action) {
  if (GameDatas::Crystal() < price) {
    return OfferShop("notice_not_enough_crystal", TextIcon::crystal, kCrystalTab,
                     EventID::NotEnoughCrystal);
  }
  GameDatas::SetCrystal(GameDatas::Crystal() - price);
  // The action already sees the lowered balance. An empty function is allowed and makes this a
  // plain deduction.
  if (action) action();
}

void GamePurchaser::UseGem(int price, const std::function<void()>& action) {
  if (GameDatas::Gem() < price) {
    return OfferShop("notice_not_enough_gem", TextIcon::gem, kGemTab, EventID::NotEnoughGem);
  }
  GameDatas::SetGem(GameDatas::Gem() - price);
  if (action) action();
}

void GamePurchaser::OpenShop(int tab) {
  Object* shop = Board_UIs::Instance()->OpenAndReturnBoard("BoardShop");
  // If no board comes back, the request ends quietly without choosing a tab.
  if (shop) shop->RequireInChildren<TabsManager>()->SetTab(tab);
}

std::string GamePurchaser::CrystalPrice(int price) {
  return ShowPrice(price, GameDatas::Crystal(), TextIcon::crystal);
}

std::string GamePurchaser::GemPrice(int price) {
  // Reads the balance at the time of the call, so the text has to be built again after the gems
  // change.
  return ShowPrice(price, GameDatas::Gem(), TextIcon::gem);
}

}  // namespace tg
