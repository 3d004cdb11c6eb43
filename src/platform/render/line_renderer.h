#pragma once

#include <span>
#include <vector>

#include "platform/render/ramp.h"
#include "platform/render/renderer.h"

namespace tg {

/// A band along points of the world, with a sprite stretched or repeated along it.
class Ribbon : public Renderer {
 public:
  void Describe(Fields& fields) override;

  float startWidth = 0.1f, endWidth = 0.1f;
  /// How far the repeated sprite is shifted back along the band, in repeats.
  float textureOffset = 0;

 protected:
  void DrawBand(Painter& painter, std::span<const Vec2> points) const;

 private:
  const Sprite* sprite = nullptr;
  float repeat = 0;  ///< The length of one repeat of the sprite; 0 stretches it over the whole.
  Ramp<Color> colors{{kWhite}};
};

/// A ribbon through given points.
class LineRenderer : public Ribbon {
 public:
  void Draw(Painter& painter) override { DrawBand(painter, points); }

  void SetPoints(std::span<const Vec3> path) { points.assign(path.begin(), path.end()); }
  std::span<const Vec2> Points() const { return points; }

 private:
  std::vector<Vec2> points;
};

/// A ribbon that starts at its object and follows where that has been of late.
class TrailRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void Draw(Painter& painter) override { DrawBand(painter, points); }

  void Clear();
  std::span<const Vec2> Points() const { return points; }

 private:
  float seconds = 0.3f;
  Time time = Time::game;
  std::vector<Vec2> points;  ///< The newest first.
  std::vector<double> passedAt;
};

}  // namespace tg
