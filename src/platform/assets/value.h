#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/node.h"
#include "platform/base/enum_names.h"
#include "platform/base/error.h"
#include "platform/base/math.h"

namespace tg {

class Object;

/// A content node being read. A type becomes readable by an overload of `Read(const Value&, T&)` in
/// this namespace, or by having a `Describe(Fields&)`.
class Value {
 public:
  explicit Value(const Node& node, Object* context = nullptr) : node(&node), context(context) {}

  bool IsNull() const { return node->IsNull(); }
  bool IsScalar() const { return node->IsScalar(); }
  bool IsList() const { return node->IsList(); }
  bool IsMap() const { return node->IsMap(); }

  const std::string& Key() const { return node->key; }
  const std::string& Text() const;
  std::vector<Value> Items() const;
  std::vector<Value> Entries() const;
  /// The items of a list, or else this value alone.
  std::vector<Value> OneOrMany() const;
  std::optional<Value> Find(std::string_view key) const;

  template <class T>
  T As() const {
    T result{};
    Read(*this, result);
    return result;
  }

  const Node& Source() const { return *node; }
  /// The object whose component is being read, from which references are resolved.
  Object& Context() const;
  /// As in "content/scenes/GameStart.yaml:12".
  std::string Where() const;

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    tg::Fail("{}: {}", Where(), fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  std::vector<Value> Contents() const;

  const Node* node;
  Object* context;
};

void Read(const Value& value, bool& result);
void Read(const Value& value, int& result);
void Read(const Value& value, float& result);
void Read(const Value& value, std::string& result);
/// [x, y], or one number for both.
void Read(const Value& value, Vec2& result);
/// [x, y] or [x, y, z].
void Read(const Value& value, Vec3& result);
/// Hexadecimal RRGGBB or RRGGBBAA, with or without a "#".
void Read(const Value& value, Color& result);
/// [left, bottom, right, top].
void Read(const Value& value, Box& result);

template <Enum E>
void Read(const Value& value, E& result) {
  const std::optional<E> named = EnumNamed<E>(value.Text());
  if (!named) value.Fail("'{}' is not a {}", value.Text(), TypeName<E>());
  result = *named;
}

template <class T>
void Read(const Value& value, std::optional<T>& result) {
  Read(value, result.emplace());
}

template <class T>
void Read(const Value& value, std::vector<T>& result) {
  result.clear();
  for (const Value& item : value.Items()) result.push_back(item.As<T>());
}

template <class T, size_t N>
void Read(const Value& value, std::array<T, N>& result) {
  const std::vector<Value> items = value.Items();
  if (items.size() != N) value.Fail("expected {} entries, not {}", N, items.size());
  for (size_t i = 0; i < N; ++i) Read(items[i], result[i]);
}

template <class Key, class T, class Order>
void Read(const Value& value, std::map<Key, T, Order>& result) {
  result.clear();
  for (const Value& entry : value.Entries()) {
    Node key = Node::Scalar(entry.Key());
    key.PlaceAt(entry.Source());
    Read(entry, result[Value(key).As<Key>()]);
  }
}

}  // namespace tg
