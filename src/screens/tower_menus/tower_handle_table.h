#pragma once

#include "foundation/util/singleton.h"

namespace tg {

class Text;
class TowerPlacement;

/// A button of a ring menu. As a rule the first tap only highlights it, and the second acts.
class TowerHandleElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { Selected(false); }

  /// The player's tap.
  void Press();

  virtual void Selected(bool value) { selectedObj->SetActive(value); }
  virtual void Action() = 0;
  virtual void EndAction() {}

  bool confirm = true;

 protected:
  static bool CanPay(int price);
  static void Pay(int price);
  static void ShowPrice(Text& label, int price, bool affordable);

 private:
  Handle<Object> selectedObj;
};

/// A ring of buttons that stands over a placement until the player taps elsewhere.
class TowerHandleTable : public Component {
 public:
  void OnCreate() override { Owner().SetActive(false); }
  void OnFrame() override;
  void OnLateFrame() override;

  /// Opens it over a placement; null closes it.
  virtual void Setup(TowerPlacement* placement);
  void Free();
  void Select(TowerHandleElement* element);

  TowerPlacement* Target() const { return target; }

  /// A lesson sets these, to keep the ring as it is and to allow only one button.
  bool locked = false;
  Handle<TowerHandleElement> elementLocked;

 private:
  void Highlight(TowerHandleElement* element);

  Handle<TowerPlacement> target;
  Handle<TowerHandleElement> elementCurrent;
  int64_t openedOn = -1;
};

}  // namespace tg
