#include "screens/boards/hero_level_display.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

/// The badge covers the start of the bar, so an empty bar is filled this far.
constexpr float kEmptyFill = 0.125f;

}  // namespace

void HeroLevelDisplay::Describe(Fields& fields) {
  fields.Required("levelText", levelText);
  fields.Required("expText", expText);
  fields.Required("expBar", expBar);
}

void HeroLevelDisplay::Setup(int level, int exp, int expMax) {
  levelText->SetText(std::to_string(level));
  expText->SetText(fmt::format("{}/{}", exp, expMax));
  expBar->fill = kEmptyFill + (1 - kEmptyFill) * exp / expMax;
}

}  // namespace tg
