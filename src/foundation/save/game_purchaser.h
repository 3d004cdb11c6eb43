#pragma once

#include <functional>

namespace tg {

/// Spends crystals and gems for the screens. When the balance is short it charges nothing and
/// offers the shop instead.
class GamePurchaser {
 public:
  static constexpr int kCrystalTab = 0, kGemTab = 1;

  static void UseCrystal(int price, const std::function<void()>& action = {});
  static void UseGem(int price, const std::function<void()>& action = {});
  static void OpenShop(int tab);
};

}  // namespace tg
