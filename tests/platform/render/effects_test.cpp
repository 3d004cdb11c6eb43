/*
 * Runs particles, a trail and a tile grid in a stepped game and checks their counts, points and
 * cells against figures worked out by hand.
 */
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/tile_grid.h"
#include "support/game_test.h"

namespace tg {
namespace {

using EffectsTest = GameTest;

TEST_F(EffectsTest, ParticlesBurstFlowAndHideTheirObjectWhenTheLastIsGone) {
  Object& puff = Spawn(
      "ParticleSystem: {sprite: white, burst: 3, rate: 10, duration: 1, lifetime: 2, "
      "hideWhenDone: true}");
  ParticleSystem& particles = *puff.Get<ParticleSystem>();
  particles.burst = 5;
  Step();
  EXPECT_EQ(particles.Count(), 5);
  Wait(1.5);
  // Five burst at once and ten flow in the one second of duration; none has yet lived its 2
  // seconds, so 15 remain.
  EXPECT_NEAR(particles.Count(), 15, 1);
  // At 3.1 seconds even a particle born at the end of the flow, at 1, is past its lifetime.
  Wait(1.6);
  EXPECT_FALSE(puff.IsActive());
}

TEST_F(EffectsTest, ATrailForgetsWhereItWasLongAgo) {
  Object& comet = Spawn("TrailRenderer: {sprite: white, seconds: 0.1}");
  for (int x = 0; x < 50; ++x) {
    comet.SetPosition(Vec2(x, 0));
    Step();
  }
  const auto points = comet.Get<TrailRenderer>()->Points();
  EXPECT_EQ(points.front().x, 49);
  EXPECT_NEAR(points.back().x, 44, 1);
}

TEST_F(EffectsTest, AGridFindsCellsOnBothSidesOfItsOrigin) {
  TileGrid& grid = *Spawn("TileGrid: {}").Get<TileGrid>();
  grid.SetTile({-1, 2}, "road");
  // Cells round down, not towards zero: x = -0.1 lies in cell -1.
  EXPECT_EQ(grid.TileAt(grid.CellAt({-0.1f, 2.9f})), "road");
  EXPECT_EQ(grid.TileAt(grid.CellAt({0.1f, 2.9f})), "");
  EXPECT_EQ(grid.CellCenter({-1, 2}), Vec2(-0.5f, 2.5f));
}

}  // namespace
}  // namespace tg
