#pragma once

#include "platform/scene/component.h"

namespace tg {

/// Keeps its object's depth in step with its height on the map.
class Position2DAnchor : public Component {
 public:
  void OnFrame() override;
};

/// Scales a trail with its object, and wipes it so that a pooled object drags no old trail along.
class TrailReset : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec2 scale{1};
};

/// Scrolls the picture of its object's sprite or ribbon.
class UpdateUV : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Vec2 offset{0};
  bool unTimeScale = false;
};

}  // namespace tg
