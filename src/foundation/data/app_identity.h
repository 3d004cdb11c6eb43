#pragma once

#include <string_view>

namespace tg {

// Saves are found by both names and scrambled by the first: changing either loses every player's
// progress. That is why they are not settings.
inline constexpr std::string_view kCompanyName = "Wardenlight";
inline constexpr std::string_view kProductName = "Tallowgate";

}  // namespace tg
