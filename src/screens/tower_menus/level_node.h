#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// A row of pips, of which as many show as the level is high.
class LevelNode : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("nodes", nodes); }

  void SetLevel(int value) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < value);
  }

 protected:
  std::vector<Handle<Object>> nodes;
};

/// The pips of a button on the ring over a tower: its level, or the level of its branch.
class TowerUpgraderElementLevelNode : public LevelNode {
 public:
  void Describe(Fields& fields) override { fields.Required("nodeActives", nodes); }

  void Setup(int level) { SetLevel(level); }
};

}  // namespace tg
