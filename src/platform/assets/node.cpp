/*
 * Turns YAML text into a tree of Nodes that know their file and line. Parse loads the text and
 * Convert walks it recursively, with one shared string naming the file for the whole tree; the
 * other methods search or trim the entries of a node.
 */
#include "platform/assets/node.h"

#include <algorithm>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "platform/base/error.h"

namespace tg {
namespace {

Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
  Node node{.file = file, .line = yaml.Mark().line + 1};
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::list;
    for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    // Set before the loop, because Find sees entries only in a map and the test for duplicates
    // relies on it.
    node.kind = Node::Kind::map;
    for (const auto& pair : yaml) {
      Node entry = Convert(pair.second, file);
      entry.key = pair.first.Scalar();
      // The key's line, since a nested value may begin on a later one. Marks count from 0.
      entry.line = pair.first.Mark().line + 1;
      if (node.Find(entry.key)) Fail("{}:{}: '{}' is given twice", *file, entry.line, entry.key);
      node.items.push_back(std::move(entry));
    }
  }
  return node;
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
  try {
    return Convert(YAML::Load(yaml), std::make_shared<const std::string>(file));
  } catch (const YAML::Exception& error) {
    Fail("{}:{}: {}", file, error.mark.line + 1, error.msg);
  }
}

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Node::key);
  return IsMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view name) {
  // Casting const away is sound here, as this overload is only called on a Node that isn't const.
  return const_cast<Node*>(std::as_const(*this).Find(name));
}

void Node::Erase(std::string_view name) {
  std::erase_if(items, [name](const Node& item) { return item.key == name; });
}

}  // namespace tg
