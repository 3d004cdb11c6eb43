#pragma once

#include <vector>

#include "platform/assets/value.h"

namespace tg {

/// Numbers or colours spaced evenly from 0 to 1. Content gives a list, or one for a constant.
template <class T>
struct Ramp {
  T At(float t) const {
    if (stops.size() == 1) return stops[0];
    const float place = std::clamp(t, 0.f, 1.f) * (stops.size() - 1);
    const size_t i = std::min(static_cast<size_t>(place), stops.size() - 2);
    if constexpr (std::is_same_v<T, Color>) {
      return Mix(stops[i], stops[i + 1], place - i);
    } else {
      return std::lerp(stops[i], stops[i + 1], place - i);
    }
  }

  std::vector<T> stops;
};

template <class T>
void Read(const Value& value, Ramp<T>& ramp) {
  ramp.stops.clear();
  for (const Value& item : value.OneOrMany()) ramp.stops.push_back(item.As<T>());
  if (ramp.stops.empty()) value.Fail("expected at least one value");
}

}  // namespace tg
