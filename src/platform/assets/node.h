#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

/// A piece of a content file that remembers where it was written.
struct Node {
  enum class Kind { null, scalar, list, map };

  /// Reads YAML. `file` is how errors will name it.
  static Node Parse(const std::string& yaml, const std::string& file);
  static Node Scalar(std::string text) { return {.kind = Kind::scalar, .text = std::move(text)}; }
  static Node Map(std::string key) { return {.kind = Kind::map, .key = std::move(key)}; }

  bool IsNull() const { return kind == Kind::null; }
  bool IsScalar() const { return kind == Kind::scalar; }
  bool IsList() const { return kind == Kind::list; }
  bool IsMap() const { return kind == Kind::map; }

  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  void Erase(std::string_view name);

  /// Makes errors about this node name the file and line of `other`.
  void PlaceAt(const Node& other) {
    file = other.file;
    line = other.line;
  }

  Kind kind = Kind::null;
  std::string key;  ///< Its name, if it is an entry of a map.
  std::string text;
  std::vector<Node> items;  ///< Of a list or a map, in the order written.
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace tg
