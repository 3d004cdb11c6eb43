/*
 * Turns names from the layer table into layers and masks. A layer's number is its place in the
 * list, so reordering the names renumbers the layers.
 */
#include "platform/scene/layer.h"

#include <algorithm>
#include <optional>

#include "platform/assets/assets.h"

namespace tg {
namespace {

struct LayerTable {
  void Describe(Fields& fields) {
    fields.Required("names", names);
    // A mask has 32 bits, one for each layer, so a 33rd name would have none.
    fields.Check(names.size() <= kMostLayers, "there are too many layers");
  }

  std::vector<std::string> names;
};

std::optional<Layer> FindLayer(std::string_view name) {
  const auto& names = LoadAsset<LayerTable>("data/Layers").names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  // The third name gives layer 2, which LayerMask::Of turns into the bit value 4.
  return Layer(found - names.begin());
}

}  // namespace

Layer LayerNamed(std::string_view name) {
  const auto layer = FindLayer(name);
  if (!layer) Fail("there is no layer '{}'", name);
  return *layer;
}

void Read(const Value& value, Layer& layer) {
  const auto found = FindLayer(value.Text());
  if (!found) value.Fail("there is no layer '{}'", value.Text());
  layer = *found;
}

void Read(const Value& value, LayerMask& mask) {
  mask = {};
  for (const Value& item : value.OneOrMany()) mask = mask | LayerMask::Of(item.As<Layer>());
}

}  // namespace tg
