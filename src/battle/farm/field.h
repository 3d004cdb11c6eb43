#pragma once

#include <vector>

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace tg {

class Text;
struct PlantDatabase;

enum class FieldState { free, sapling, mature };

/// One plant of a crop, with its young and its ripe look.
class Plant : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetState(FieldState state);

 private:
  Handle<Object> sapling, mature;
};

/// A farm plot. A tap offers seeds while it is free, and harvests it once it is ripe.
class Field : public Component, public IPointerClick, public IDrag {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { SetState(FieldState::free); }

  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}

  FieldState State() const { return state; }
  void SetState(FieldState value);

  /// Whoever calls this takes the seed's price.
  void Plant(const PlantDatabase& seed);
  void Harvest();

 private:
  Routine IEGrow(int seconds);

  std::vector<Handle<Object>> flags;  ///< One plant grows on each.
  Handle<Object> timer, harvestObj, hint;
  Handle<Text> timeText;
  const Template* goldSource = nullptr;

  FieldState state = FieldState::free;
  std::vector<Handle<tg::Plant>> plants;
  int goldBonus = 0;
};

}  // namespace tg
