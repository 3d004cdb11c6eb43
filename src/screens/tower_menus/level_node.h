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

 private:
  std::vector<Handle<Object>> nodes;
};

class TowerUpgraderElementLevelNode : public LevelNode {
 public:
  void Setup(int level) { SetLevel(level); }
};

}  // namespace tg
