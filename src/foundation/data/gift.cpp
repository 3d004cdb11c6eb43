/*
 * Reads one part of a reward, finds its text and preview by its ID, and credits it to the saved
 * player data.
 */
#include "foundation/data/gift.h"

#include "foundation/data/progress_limits.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "platform/scene/template.h"

namespace tg {

void Gift::Describe(Fields& fields) {
  fields.Required("giftID", giftID);
  fields.Optional("count", count);
  fields.Optional("preview", preview);
  // Zero is allowed, and a part that leaves the count out gives 1.
  fields.Check(count >= 0, "a gift's count can't be negative");
}

std::string Gift::Description() const { return ToLanguage("description_gift_" + NameOf(giftID)); }

const Template& Gift::Preview() const {
  // The ID's name completes the path: a gem without a preview of its own shows "gifts/gem".
  return preview ? *preview : Template::Named("gifts/" + NameOf(giftID));
}

// Only crystals and gems go by `count`; a hero is unlocked whatever it is. Without a default case,
// the compiler can warn about a new ID that has no branch.
void Gift::Use() const {
  switch (giftID) {
    case GiftID::crystal:
      return UseCrystal();
    case GiftID::gem:
      return UseGem();
    case GiftID::hero_selene:
      return UseHeroSelene();
    case GiftID::none:
      return;
  }
}

void Gift::UseCrystal() const { GameDatas::SetCrystal(Raised(GameDatas::Crystal(), count)); }
void Gift::UseGem() const { GameDatas::SetGem(Raised(GameDatas::Gem(), count)); }
void Gift::UseHeroSelene() { GameDatas::UnlockHero(HeroID::selene); }

}  // namespace tg
