/*
 * Turns a test for walkable points into polygons and finds ways across them. Build samples the
 * test on a grid, has Recast trace the walkable cells into polygons, loads those into a Detour
 * mesh and makes this map the current one. FindPath needs that mesh, so a Build has to come before
 * it. It snaps both ends to the mesh, finds a corridor of polygons between them and pulls it
 * straight into corners.
 */
#include "platform/navigation/nav_map.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <span>

// The libraries think in three dimensions with y upward, so our plane is their x and z.

namespace tg {
namespace {

constexpr float kCell = 0.125f;
// Islands with less ground than this vanish: 64 cells of 0.125 by 0.125 make one square unit.
constexpr int kSmallestIslandCells = 64;
constexpr int kMostCorners = 256;
constexpr float kBeyondAnyMap = 1000;

struct CurrentMap {
  Handle<NavMap> map;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::array<float, 3> Lifted(Vec2 point) { return {point.x, 0, point.y}; }

void Check(bool done) {
  if (!done) Fail("the walkable area could not be laid out");
}

Owned<rcPolyMesh> Polygons(const Box& area, const std::function<bool(Vec2)>& isWalkable) {
  rcContext context(false);
  const glm::ivec2 cells = glm::ceil(area.Size() / kCell);
  // The floor fills the one height cell from -1 to 0, so its top lies at 0, where Lifted puts
  // every point.
  const float low[]{area.min.x, -1, area.min.y}, high[]{area.max.x, 4, area.max.y};
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, cells.x, cells.y, low, high, kCell, 1));
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      // Sampled at the cell's centre; a cell left without a span is a hole in the ground.
      if (!isWalkable(area.min + (Vec2(x, y) + 0.5f) * kCell)) continue;
      Check(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 1));
    }
  }

  // No step here shrinks the ground by an agent's width, so any margin from walls has to come from
  // isWalkable.
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, 3, 1, *field, *open));
  Check(rcBuildDistanceField(&context, *open));
  Check(rcBuildRegions(&context, *open, 0, kSmallestIslandCells, 400));
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *open, 1, 24, *contours));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

}  // namespace

struct NavMap::Mesh {
  struct Place {
    dtPolyRef polygon = 0;
    std::array<float, 3> point{};
  };

  /// The point nearest to `point` on any of `candidates`.
  Place NearestOn(std::span<const dtPolyRef> candidates, Vec2 point) const {
    // With no candidates this stays at polygon 0, which Detour takes as no polygon.
    Place nearest;
    float least = std::numeric_limits<float>::max();
    for (const dtPolyRef polygon : candidates) {
      Place place{polygon};
      query.closestPointOnPoly(polygon, Lifted(point).data(), place.point.data(), nullptr);
      const float gap = glm::distance(point, Vec2(place.point[0], place.point[2]));
      if (gap < least) std::tie(least, nearest) = std::pair(gap, place);
    }
    return nearest;
  }

  Place Nearest(Vec2 point) const { return NearestOn(everyPolygon, point); }

  /// The point nearest to `point` that can be walked to from `start`.
  Place NearestReachable(const Place& start, Vec2 point) const {
    // The search spreads from the start through neighbouring polygons, so what it finds is the
    // island on which the start lies. The array has room for every polygon of the mesh.
    std::vector<dtPolyRef> island(everyPolygon.size());
    int count = 0;
    query.findPolysAroundCircle(start.polygon, start.point.data(), kBeyondAnyMap, &filter,
                                island.data(), nullptr, nullptr, &count, std::ssize(island));
    return NearestOn(std::span(island).first(count), point);
  }

  std::vector<dtPolyRef> everyPolygon;
  dtNavMesh polygons;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMap* NavMap::Current() { return PerRun<CurrentMap>().map; }

// Defined here, where Mesh is complete, because unique_ptr has to be able to destroy it.
NavMap::NavMap() = default;

NavMap::~NavMap() = default;

void NavMap::Build(const Box& area, const std::function<bool(Vec2)>& isWalkable) {
  const Owned<rcPolyMesh> source = Polygons(area, isWalkable);
  // Recast leaves the flags at 0, and the default filter passes only polygons that have some flag
  // set.
  std::fill_n(source->flags, source->npolys, 1);
  dtNavMeshCreateParams params{.verts = source->verts,
                               .vertCount = source->nverts,
                               .polys = source->polys,
                               .polyFlags = source->flags,
                               .polyAreas = source->areas,
                               .polyCount = source->npolys,
                               .nvp = source->nvp,
                               .walkableHeight = 3,
                               .walkableClimb = 1,
                               .cs = kCell,
                               .ch = 1};
  rcVcopy(params.bmin, source->bmin);
  rcVcopy(params.bmax, source->bmax);

  unsigned char* data = nullptr;
  int size = 0;
  // Refuses a mesh without polygons, so an area with no walkable ground ends in Fail.
  Check(dtCreateNavMeshData(&params, &data, &size));
  mesh = std::make_unique<Mesh>();
  // With this flag the mesh owns the data and frees it.
  Check(dtStatusSucceed(mesh->polygons.init(data, size, DT_TILE_FREE_DATA)));
  Check(dtStatusSucceed(mesh->query.init(&mesh->polygons, 2048)));
  // A reference holds the polygon's index in its lowest bits, so the first plus i names polygon i
  // of the only tile. The cast picks the const getTile, as the other is private.
  const dtPolyRef first = mesh->polygons.getPolyRefBase(std::as_const(mesh->polygons).getTile(0));
  for (int i = 0; i < source->npolys; ++i) mesh->everyPolygon.push_back(first + i);
  PerRun<CurrentMap>().map = this;
}

std::vector<Vec2> NavMap::FindPath(Vec2 from, Vec2 to) const {
  // The end is sought only on the island of the start: a target across a river becomes the nearest
  // point on this bank.
  const Mesh::Place start = mesh->Nearest(from), end = mesh->NearestReachable(start, to);
  std::array<dtPolyRef, kMostCorners> corridor{};
  int polygons = 0;
  mesh->query.findPath(start.polygon, end.polygon, start.point.data(), end.point.data(),
                       &mesh->filter, corridor.data(), &polygons, kMostCorners);
  if (polygons == 0) return {};

  std::array<Vec3, kMostCorners> corners{};
  int count = 0;
  // Writes three floats for each corner, the start first, so the elements must lie in memory as
  // plain triples.
  mesh->query.findStraightPath(start.point.data(), end.point.data(), corridor.data(), polygons,
                               &corners[0].x, nullptr, nullptr, &count, kMostCorners);
  std::vector<Vec2> path(count);
  for (int i = 0; i < count; ++i) path[i] = {corners[i].x, corners[i].z};
  return path;
}

}  // namespace tg
