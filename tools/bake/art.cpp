#include "bake/art.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "bake/atlas.h"
#include "bake/cutout.h"

namespace tg {
namespace {

/// A sprite with a longer side than this, in art units, gets a file of its own.
constexpr float kLargeSide = 700;

/// The atlases, each a set of pages, and the beginnings of the names that go on them; the first
/// that matches. A battle is drawn from far to near, so whatever may stand in front of or behind a
/// unit shares the `battle` pages, and the change from one page to another seldom breaks a batch.
/// The interface draws in a view of its own, over the battle, and the menus' pictures keep off the
/// battle's pages; those that only the menus draw are on pages of their own, `menus`, which go
/// when a battle begins. All else, the scenery above all, is on the `field` pages. Labels are
/// drawn among the sprites of the battle, the interface and the menus, so their pages keep a room
/// for glyphs.
struct AtlasRule {
  std::string_view atlas;
  std::initializer_list<std::string_view> starts;
};
constexpr std::string_view kAtlasesWithRooms[] = {"battle", "interface", "menus"};
constexpr std::string_view kAtlasesOfTheirScene[] = {"menus"};
constexpr std::string_view kDefaultAtlas = "field";
const AtlasRule kAtlasRules[] = {
    {"menus", {"menu/", "equipment/", "shop/"}},
    {"interface",
     {"ui/", "icons/", "title/", "boards/", "portraits/", "story/", "farm/", "rewards/",
      "hud/banner_", "hud/hand"}},
    {"battle",
     {"towers/", "enemies/", "bosses/", "heroes/", "pets/", "allies/", "shots/", "effects/", "hud/",
      "obstacles/", "items/", "white"}},
};

std::string_view AtlasOf(std::string_view name) {
  for (const auto& [atlas, starts] : kAtlasRules) {
    if (std::ranges::any_of(starts, [&](auto start) { return name.starts_with(start); })) {
      return atlas;
    }
  }
  return kDefaultAtlas;
}

std::vector<Cutout> CutOutAll(const Bakery& bakery) {
  const std::vector<fs::path> files = bakery.Sources("art", ".svg");
  std::vector<std::vector<Cutout>> byFile(files.size());
  ForEachFile(files, [&](const fs::path& file, size_t i) {
    byFile[i] = CutOut(bakery, AssetName(file, bakery.content / "art"));
  });
  std::vector<Cutout> all;
  for (auto& cutouts : byFile) std::ranges::move(cutouts, std::back_inserter(all));
  return all;
}

void BakeLarge(Bakery& bakery, SpriteList& list, const Cutout& cutout) {
  const std::string name = fmt::format("art/{}.qoi", cutout.Name());
  bakery.Output(name, cutout.key, [&](const fs::path& file) { WriteBytes(file, cutout.qoi); });
  list.AddSheet(name, cutout.measures.pixels, false);
  list.AddSprite(cutout.Name(), cutout.measures, {0, 0});
}

void BakeAtlas(Bakery& bakery, SpriteList& list, std::string_view group,
               const std::vector<const Cutout*>& cutouts) {
  int number = 0;
  for (const AtlasPage& page : PackAtlas(cutouts, std::ranges::count(kAtlasesWithRooms, group))) {
    const std::string name = fmt::format("atlas/{}{}.qoi", group, ++number);
    bakery.Output(name, page.Key(),
                  [&](const fs::path& file) { WriteBytes(file, page.Compose().ToQoi()); });
    list.AddSheet(name, page.pixels, true, !std::ranges::count(kAtlasesOfTheirScene, group));
    for (const auto& [cutout, corner] : page.entries) {
      list.AddSprite(cutout->Name(), cutout->measures, corner);
    }
    // The game finds a page's room as a sprite, one art unit to a pixel.
    if (page.roomTop == page.pixels.y) continue;
    const glm::ivec2 room(page.pixels.x, page.pixels.y - page.roomTop);
    const Box box{Vec2(0), Vec2(room)};
    list.AddSprite(fmt::format("rooms/{}{}", group, number),
                   {.frame = box, .quad = box, .pixels = room}, {0, page.roomTop});
  }
}

}  // namespace

void BakeArt(Bakery& bakery, SpriteList& list) {
  const std::vector<Cutout> cutouts = CutOutAll(bakery);
  std::map<std::string_view, std::vector<const Cutout*>> atlases;
  for (const Cutout& cutout : cutouts) {
    const Vec2 size = cutout.measures.quad.Size();
    if (std::max(size.x, size.y) > kLargeSide) {
      BakeLarge(bakery, list, cutout);
    } else {
      atlases[AtlasOf(cutout.Name())].push_back(&cutout);
    }
  }
  for (const auto& [atlas, members] : atlases) BakeAtlas(bakery, list, atlas, members);
  for (const Cutout& cutout : cutouts) {
    if (!cutout.part.empty()) list.AddPart(cutout);
  }
}

}  // namespace tg
