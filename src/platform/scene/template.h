#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/scene/component.h"

namespace tg {

/// A tree of objects as content describes it, from which any number of copies can be made. It lives
/// until the run ends. docs/content.md explains the format.
class Template {
 public:
  /// content/templates/<name>.yaml
  static const Template& Named(std::string_view name);
  /// content/scenes/<name>.yaml
  static const Template& OfScene(std::string_view name);
  /// One that is written out within another file, or put together by code.
  static const Template& FromNode(Node node, std::string name);

  /// Builds every template and scene without running it, and returns what is wrong with them.
  static std::vector<std::string> CheckAll();

  /// The name that its copies get.
  std::string Name() const;

  /// Makes a copy, at the top of the scene unless given a parent, and runs its hooks.
  Object& Instantiate(Object* parent = nullptr) const;
  /// Makes a copy that is switched off, so that it can be placed before any hook runs.
  Object& InstantiateInactive(Object* parent = nullptr) const;

  /// A copy outside the scene on which no hook ever runs, for reading the template's fields.
  const Object& Prototype() const;

 private:
  friend class TemplateLibrary;

  Template(std::string name, Node source) : name(std::move(name)), source(std::move(source)) {}

  const Node& Resolved() const;
  std::unique_ptr<Object> Build() const;
  static std::unique_ptr<Object> BuildTree(const Node& node, std::string name);
  static void ReadFields(const Node& node, Object& object);

  std::string name;
  Node source;
  mutable std::unique_ptr<Node> resolved;
  mutable std::unique_ptr<Object> prototype;
};

/// Content names a template, or writes one out in place.
void Read(const Value& value, const Template*& source);

}  // namespace tg
