#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of enumerators and types, as the compiler spells them, so that no list repeats them.

namespace tg {
namespace detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorRange = 96;

/// The last name in a signature that ends in "[T = tg::Name]"; empty if a number stands there.
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(" :)") + 1);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <auto kValue>
constexpr std::string_view EnumeratorName() {
  return LastName(__PRETTY_FUNCTION__);
}

template <class E>
inline constexpr auto kEnumeratorNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
  return std::array{EnumeratorName<static_cast<E>(kIndex + kLowestEnumerator)>()...};
}(std::make_integer_sequence<int, kEnumeratorRange>());

}  // namespace detail

/// A scoped enumeration whose values lie between -1 and 94.
template <class E>
concept Enum = std::is_enum_v<E>;

template <class T>
constexpr std::string_view TypeName() {
  return detail::LastName(__PRETTY_FUNCTION__);
}

template <Enum E>
bool HasName(E value) {
  const long index = static_cast<long>(value) - detail::kLowestEnumerator;
  return index >= 0 && index < detail::kEnumeratorRange &&
         !detail::kEnumeratorNames<E>[index].empty();
}

/// The enumerator's name, or its number when it has none.
template <Enum E>
std::string NameOf(E value) {
  const int number = static_cast<int>(value);
  if (!HasName(value)) return std::to_string(number);
  return std::string(detail::kEnumeratorNames<E>[number - detail::kLowestEnumerator]);
}

template <Enum E>
std::optional<E> EnumNamed(std::string_view name) {
  for (int i = 0; i < detail::kEnumeratorRange && !name.empty(); ++i) {
    if (detail::kEnumeratorNames<E>[i] == name) return E(i + detail::kLowestEnumerator);
  }
  return std::nullopt;
}

/// Every named value, in ascending order.
template <Enum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::kEnumeratorRange; ++i) {
    if (!detail::kEnumeratorNames<E>[i].empty()) values.push_back(E(i + detail::kLowestEnumerator));
  }
  return values;
}

}  // namespace tg
