#pragma once

#include "foundation/ui/element_struct.h"
#include "foundation/ui/popup_uis.h"

namespace tg {

class Field;
class Image;
class Rect;
class Text;
struct PlantDatabase;

/// One seed on offer, with what it costs and what its harvest pays.
class SeedElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const PlantDatabase& seed);
  /// Whether the player can pay for it.
  bool Active() const;
  void Select();

  const PlantDatabase* database = nullptr;

 private:
  void SetupState();

  Handle<Image> icon;
  Handle<Text> priceText, bonusText, timeText;
};

/// The popup of seeds beside a free farm plot. A press anywhere else closes it.
class SeedTable : public Component, public IPopup {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  void Setup(Field& plot);
  void SelectElement(const SeedElement& element);

 private:
  Handle<Rect> board;
  ElementStruct<SeedElement> seedStruct;
  Handle<Field> field;
  int64_t openedOn = -1;
};

}  // namespace tg
