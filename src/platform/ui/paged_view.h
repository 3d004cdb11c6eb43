#pragma once

#include <vector>

#include "platform/ui/scroll_view.h"

namespace tg {

/// A scroll view that comes to rest with one panel in its middle. The panels are the children of
/// its content that are switched on.
class PagedView : public ScrollView {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { opening = true; }
  void OnLateFrame() override;

  /// The panel that it opens on. If it is open already, it jumps there.
  void SetStartingPanel(int index);
  void GoToPanel(int index);
  void GoToNextPanel() { GoToPanel(goal + 1); }
  void GoToPreviousPanel() { GoToPanel(goal - 1); }

  /// Raised when it opens, and whenever another panel becomes the nearest to the middle.
  Signal<int> onPanelCentered;

 private:
  Span Limits() const override;
  void Coast(float step) override;
  void OnRelease() override;
  void OnWheel(float notches) override { GoToPanel(goal + (notches < 0 ? 1 : -1)); }

  /// The offset that centres each panel.
  std::vector<float> Stops() const;
  int NearestPanel() const;

  int startingPanel = 0, goal = 0, centered = -1;
  bool opening = true;
};

}  // namespace tg
