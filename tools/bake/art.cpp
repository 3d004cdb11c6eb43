#include "bake/art.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "bake/atlas.h"
#include "bake/cutout.h"

namespace tg {
namespace {

/// A sprite with a longer side than this, in art units, gets a file of its own.
constexpr float kLargeSide = 700;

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
  for (const AtlasPage& page : PackAtlas(cutouts)) {
    const std::string name = fmt::format("atlas/{}{}.qoi", group, ++number);
    bakery.Output(name, page.Key(),
                  [&](const fs::path& file) { WriteBytes(file, page.Compose().ToQoi()); });
    list.AddSheet(name, page.pixels, true);
    for (const auto& [cutout, corner] : page.entries) {
      list.AddSprite(cutout->Name(), cutout->measures, corner);
    }
  }
}

}  // namespace

void BakeArt(Bakery& bakery, SpriteList& list) {
  const std::vector<Cutout> cutouts = CutOutAll(bakery);
  std::vector<const Cutout*> field, interface;
  for (const Cutout& cutout : cutouts) {
    const Vec2 size = cutout.measures.quad.Size();
    if (std::max(size.x, size.y) > kLargeSide) {
      BakeLarge(bakery, list, cutout);
    } else {
      (IsInterfaceArt(cutout.drawing) ? interface : field).push_back(&cutout);
    }
  }
  BakeAtlas(bakery, list, "field", field);
  BakeAtlas(bakery, list, "interface", interface);
  for (const Cutout& cutout : cutouts) {
    if (!cutout.part.empty()) list.AddPart(cutout);
  }
}

}  // namespace tg
