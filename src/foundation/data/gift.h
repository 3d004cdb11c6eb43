#pragma once

#include <string>

namespace tg {

class Fields;
class Template;

/// What can be given. The names are part of text keys.
enum class GiftID { none, crystal, gem, hero_selene };

/// One part of a reward.
struct Gift {
  void Describe(Fields& fields);

  std::string Description() const;
  /// The `GiftPreview` that shows it: `preview`, or else the template "gifts/<giftID>".
  const Template& Preview() const;

  /// Credits it to the player.
  void Use() const;
  void UseCrystal() const;
  void UseGem() const;
  static void UseHeroSelene();

  GiftID giftID = GiftID::none;
  int count = 1;
  const Template* preview = nullptr;
};

}  // namespace tg
