#pragma once

#include <span>
#include <vector>

#include "foundation/util/singleton.h"
#include "platform/scene/template.h"

namespace tg {

class Direct;
class TemplatePreview;
class Text;

/// Shows what a selected marker's road will bring, and the road itself.
class DirectShowEnemies : public Singleton<DirectShowEnemies> {
 public:
  /// Previews a marker, or calls the wave if that one is previewed already. Null closes the
  /// preview.
  static void Show(Direct* marker);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  /// A tap on the panel, which calls the wave.
  void Select() { Show(direct); }

 private:
  void Setup();
  void Follow();

  Handle<Object> enemyListTrans;
  const Template* enemyItemSource = nullptr;
  std::vector<Handle<Object>> enemyItems;
  Handle<Object> directLine;
  Handle<Direct> direct;
};

/// One kind of enemy in that preview.
class EnemyItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Template* picture, int count);

 private:
  Handle<TemplatePreview> preview;
  Handle<Text> countText;
};

/// Dashes that run along a road, also while the game is paused.
class DirectLine : public Component {
 public:
  void OnFrame() override;

  void SetPath(std::span<const Vec3> points);
};

}  // namespace tg
