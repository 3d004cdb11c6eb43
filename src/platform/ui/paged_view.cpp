/*
 * Makes a scroll view rest on one panel at a time. Stops derives from the layout the offset that
 * centres each panel; `goal` indexes that list, a release chooses a new goal, and Coast eases
 * towards it. Each late frame reports the nearest panel when it changes.
 */
#include "platform/ui/paged_view.h"

namespace tg {
namespace {

/// A drag let go at this speed turns the page however short it was.
constexpr float kFlickSpeed = 500;

}  // namespace

void PagedView::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields.Optional("startingPanel", startingPanel);
  fields.Action("GoToPanel", this, &PagedView::GoToPanel);
  fields.Action("GoToNextPanel", this, &PagedView::GoToNextPanel);
  fields.Action("GoToPreviousPanel", this, &PagedView::GoToPreviousPanel);
}

void PagedView::OnLateFrame() {
  // The stops depend on where the layout puts the panels, so it has to run before they are read.
  if (opening) LayOut(Owner());
  const std::vector<float> stops = Stops();
  if (stops.empty()) return;
  // `opening` is cleared only once there are panels, so an empty view still opens at its starting
  // panel later. Resetting `centered` makes the signal fire even for the same panel.
  if (std::exchange(opening, false)) {
    GoToPanel(startingPanel);
    JumpTo(stops[goal]);
    centered = -1;
  }
  ScrollView::OnLateFrame();
  const int nearest = NearestPanel();
  if (std::exchange(centered, nearest) != nearest) onPanelCentered(nearest);
}

void PagedView::SetStartingPanel(int index) {
  startingPanel = index;
  opening = true;
}

void PagedView::GoToPanel(int index) {
  // Without panels the upper bound is -1, and the outer max makes the goal 0.
  goal = std::max(0, std::min<int>(index, std::ssize(Stops()) - 1));
}

ScrollView::Span PagedView::Limits() const {
  const std::vector<float> stops = Stops();
  return stops.empty() ? Span{} : Span{std::ranges::min(stops), std::ranges::max(stops)};
}

void PagedView::Coast(float step) {
  GoToPanel(goal);  // Its panel may have been switched off.
  EaseTo(Stops()[goal], step);
}

void PagedView::OnRelease() {
  const int nearest = NearestPanel();
  // A drag that already brought another panel nearest doesn't count as a flick, so a fast one
  // doesn't skip a further panel.
  const bool flicked = nearest == goal && std::abs(velocity) > kFlickSpeed;
  GoToPanel(flicked ? goal + (velocity * Onward() > 0 ? 1 : -1) : nearest);
}

// From the layout alone, so that an animation that scales the view or a panel does not move them.
std::vector<float> PagedView::Stops() const {
  const Vec2 middle = Require<Rect>()->LocalBox().Center() - content->Owner().Anchor();
  std::vector<float> stops;
  for (const auto& panel : content->Owner().Children()) {
    // Panels that are switched off get no stop, so indexes count only those shown and shift when
    // one is hidden.
    const Rect* rect = panel->IsActive() ? panel->Get<Rect>() : nullptr;
    if (!rect || rect->loose) continue;
    stops.push_back(
        Along(middle - panel->Anchor() - Vec2(panel->LocalPosition()) - rect->LocalBox().Center()));
  }
  return stops;
}

int PagedView::NearestPanel() const {
  const std::vector<float> stops = Stops();
  return std::ranges::min_element(stops, {},
                                  [this](float stop) { return std::abs(stop - Offset()); }) -
         stops.begin();
}

}  // namespace tg
