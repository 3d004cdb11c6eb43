#pragma once

#include <vector>

#include "platform/assets/sprite.h"
#include "platform/scene/component.h"

namespace tg {

class ITab {
 public:
  virtual void OnBegin() = 0;

 protected:
  ~ITab() = default;
};

/// A tab's button, which shows whether its page is the open one.
class ButtonTab : public Component {
 public:
  virtual void Activate(bool selected) = 0;
};

class ButtonTab_ChangeColor : public ButtonTab {
 public:
  void Describe(Fields& fields) override;
  void Activate(bool selected) override;

 private:
  Color normalColor, selectedColor;
};

class ButtonTab_ChangeSprite : public ButtonTab {
 public:
  void Describe(Fields& fields) override;
  void Activate(bool selected) override;

 private:
  const Sprite *normalSprite = nullptr, *selectedSprite = nullptr;
};

/// Shows one of a board's pages at a time.
class TabsManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { SetTab(tabCurrent); }

  void SetTab(int tabIndex);
  int TabCurrent() const { return tabCurrent; }

 private:
  std::vector<Handle<ButtonTab>> buttonTabs;
  std::vector<Handle<Object>> tabs;
  int tabCurrent = 0;
};

}  // namespace tg
