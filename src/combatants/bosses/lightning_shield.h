#pragma once

#include <vector>

#include "battle/combat/find_target.h"
#include "battle/combat/object_data.h"
#include "platform/scene/template.h"

namespace tg {

class Image;

/// One of the piles that feed the first boss's shield. Broken, it mends itself in half a minute.
class LightningPile : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnObjectInited() override { SetState(true); }

 private:
  void SetState(bool active);
  Routine IERevival();

  Handle<Object> normal, broken, revivalObj;
  Handle<Image> revivalBar;
  const Template* smoke = nullptr;
};

/// The shield: a line of lightning through the piles, which stands while any of them does.
class LightningBoss1 : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Check();

  std::vector<Handle<Object>> piles;
  std::vector<Handle<Object_Data>> datas;
  int offsetIndex = 0;
};

/// Nothing can target the boss while the shield stands, and its health bar is hidden.
class Boss1_Form1_Visible : public Component, public IVisible {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override { canvas->SetActive(Visible()); }

  bool Visible() const override { return !lightning->IsActive(); }

 private:
  Handle<Object> lightning, canvas;
};

}  // namespace tg
