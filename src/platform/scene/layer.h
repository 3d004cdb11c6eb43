#pragma once

#include <cstdint>
#include <string_view>

namespace tg {

class Value;

/// What kind of thing an object is to searches and pointers. content/data/Layers.yaml names them;
/// the first is where every object starts.
enum class Layer : uint8_t {};

inline constexpr int kMostLayers = 32;

Layer LayerNamed(std::string_view name);

/// A set of layers. Content writes it as a name or a list of names.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<int>(layer)}; }
  constexpr bool Has(Layer layer) const { return bits & Of(layer).bits; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

void Read(const Value& value, Layer& layer);
void Read(const Value& value, LayerMask& mask);

}  // namespace tg
