#pragma once

#include <functional>
#include <string>

namespace tg {

/// Spends crystals and gems for the screens. When the balance is short it charges nothing and
/// offers the shop instead.
class GamePurchaser {
 public:
  static constexpr int kCrystalTab = 0, kGemTab = 1;

  static void UseCrystal(int price, const std::function<void()>& action = {});
  static void UseGem(int price, const std::function<void()>& action = {});
  static void OpenShop(int tab);

  /// A price as the screens show it: the currency's icon and the figure, red while the balance
  /// falls short of it. Its label must be drawn again when the balance changes.
  static std::string CrystalPrice(int price);
  static std::string GemPrice(int price);
};

}  // namespace tg
