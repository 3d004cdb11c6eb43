/*
 * Fills a popup with one entry per plant, colours each price by whether the gold on hand covers
 * it, and plants the seed that is chosen. A choice runs from the entry's `Select` to the table's
 * `SelectElement`, which uses the plot last given to the table's `Setup`, so that call has to come
 * first. The table deactivates itself after a choice or after a press outside it.
 */
#include "battle/farm/seed_table.h"

#include "battle/controller/game_play_data.h"
#include "battle/farm/field.h"
#include "foundation/data/plant_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/ui/hover_over.h"
#include "foundation/ui/text_icon.h"
#include "foundation/util/phase_input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

constexpr Vec3 kAbovePlot{0, 2, 0};

}  // namespace

void SeedElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("priceText", priceText);
  fields.Required("bonusText", bonusText);
  fields.Required("timeText", timeText);
  fields.Action("Select", this, &SeedElement::Select);
}

void SeedElement::OnStart() {
  EventDispatcher::AddEvent(EventID::GoldChanged, this, [this] { SetupState(); });
}

void SeedElement::Setup(const PlantDatabase& seed) {
  // Keeps a pointer and no copy, so the plant's record has to outlive this entry.
  database = &seed;
  icon->sprite = seed.iconSeed;
  icon->SetNativeSize();
  timeText->SetText(std::to_string(seed.timeGrow));
  bonusText->SetText(std::to_string(seed.bonus));
  priceText->SetText(TextIcon::ToPrice(seed.price, TextIcon::gold));
  SetupState();
}

// Gold equal to the price is enough: at a price of 50, 50 gold passes and 49 doesn't.
bool SeedElement::Active() const { return GamePlay_Data::Instance()->Gold() >= database->price; }

void SeedElement::SetupState() { priceText->look.color = Active() ? kWhite : kRed; }

void SeedElement::Select() {
  // A red price is only a colour, so a tap on a seed that costs too much still gets here and has
  // to be turned away.
  if (!Active()) return;
  Owner().RequireInParents<SeedTable>()->SelectElement(*this);
  GamePlay_Data::Instance()->AddGold(-database->price);
}

void SeedTable::Describe(Fields& fields) {
  fields.Required("board", board);
  fields.Required("seedStruct", seedStruct);
}

void SeedTable::OnStart() {
  seedStruct.Clear();
  for (const PlantDatabase* seed : ResourcesData::Instance().PlantDatabases()) {
    seedStruct.GetObject().Setup(*seed);
  }
}

void SeedTable::OnFrame() {
  // A tap that is over within one frame has opened it by the time its press is seen here.
  if (!Input::IsDown() || Clock::Frame() == openedOn) return;
  if (!PhaseInput::IsPointerOverObject(Owner())) Owner().SetActive(false);
}

void SeedTable::Setup(Field& plot) {
  field = &plot;
  openedOn = Clock::Frame();
  // The point is 2 units up from the plot: a plot at (3, 1) gives (3, 3).
  HoverOver(*board, plot.Position() + kAbovePlot);
}

void SeedTable::SelectElement(const SeedElement& element) {
  field->Plant(*element.database);
  Owner().SetActive(false);
}

}  // namespace tg
