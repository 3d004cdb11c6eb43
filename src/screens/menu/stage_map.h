#pragma once

#include <vector>

#include "foundation/data/game_level.h"
#include "foundation/util/singleton.h"

namespace tg {

class Star;
class Text;

/// Keeps its object, the stage map of one world, only while that world is the current one.
class World : public Component {
 public:
  /// Asks for a world's picture, and the menus' own pages, ahead of the menu that shows them. They
  /// are large, so they are decoded while the curtain closes, and only the current world's picture:
  /// the menu shows no other.
  static void WarmPictures(int world);

  void Describe(Fields& fields) override { fields.Required("world", world); }
  void OnCreate() override;

 private:
  int world = 0;
};

/// A node's stars at one difficulty. It shows if that is the highest at which the stage has any.
class StageTargetLevelElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int stage);

 private:
  Handle<Star> starDisplay;
  Handle<Text> stageText;
  GameLevel gameLevel = GameLevel::normal;
};

/// One stage's node on the map: passed, current or locked.
class StageTargetElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  int Stage() const { return Owner().SiblingIndex() + 1; }
  void Select();

 private:
  Handle<Object> current, passObj, lockedObj;
  bool open = false;
};

/// The nodes of the current world's map. The map opens scrolled to the stage that is next.
class StageTargetManager : public Singleton<StageTargetManager> {
 public:
  void OnCreate() override;
  void OnStart() override;

  /// Null if the map has no such stage.
  StageTargetElement* GetElement(int stage) const;

 private:
  std::vector<StageTargetElement*> elements;
};

}  // namespace tg
