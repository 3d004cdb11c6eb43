/*
 * Reduces a written object to a plain one in two steps. Inheritance comes first: the template that
 * an object extends is loaded and expanded in turn, and the written changes are laid over it, down
 * to named descendants. Only then are parameters put in place of their $names, so that text
 * inherited from a template can use values supplied by the object that extends it.
 */
#include "platform/scene/template_expansion.h"

#include <cctype>

#include "platform/assets/assets.h"

namespace tg {
namespace {

constexpr int kDeepestNesting = 40;

Node Inherit(const Node& written, int depth);

bool IsRemoval(const Node& entry) { return entry.IsScalar() && entry.text == "remove"; }

// Only two maps are merged key by key: {a: 1, b: 2} changed by {b: 3} gives {a: 1, b: 3}. Any
// other entry replaces the old one whole, as does a map with its own extends, which must not mix
// with what it replaces.
void Merge(Node& base, const Node& change) {
  for (const Node& entry : change.items) {
    Node* old = base.Find(entry.key);
    if (IsRemoval(entry)) {
      if (!old) Value(entry).Fail("there is no '{}' to remove", entry.key);
      base.Erase(entry.key);
    } else if (!old) {
      base.items.push_back(entry);
    } else if (old->IsMap() && entry.IsMap() && !entry.Find("extends")) {
      old->PlaceAt(entry);
      Merge(*old, entry);
    } else {
      *old = entry;
    }
  }
}

Node& ChildrenOf(Node& object) {
  if (!object.Find("children")) object.items.push_back(Node::Map("children"));
  return *object.Find("children");
}

void ChangeChild(Node& object, Node change, int depth);

void Change(Node& object, Node change, int depth) {
  if (!change.IsMap() && !change.IsNull()) Value(change).Fail("expected an object");
  object.PlaceAt(change);
  if (const Node* children = change.Find("children")) {
    if (!children->IsMap()) Value(*children).Fail("children are listed by name");
    for (const Node& entry : children->items) ChangeChild(object, entry, depth);
  }
  // The children were applied above, and Merge would take a name with slashes for a plain key. The
  // other two concern only the place where they were written and must not be passed on.
  for (const char* key : {"children", "extends", "partial"}) change.Erase(key);
  Merge(object, change);
}

/// A name with slashes reaches down to a descendant.
void ChangeChild(Node& object, Node change, int depth) {
  Node& children = ChildrenOf(object);
  const size_t slash = change.key.find('/');
  const std::string name = change.key.substr(0, slash);
  Node* child = children.Find(name);
  // An unknown plain name makes a new child, but a path or a removal needs one that exists.
  if (!child && (slash != std::string::npos || IsRemoval(change))) {
    Value(change).Fail("there is no child '{}'", name);
  }
  if (slash != std::string::npos) {
    // For a/b/c, child a is found first and the call goes on with b/c, then with c.
    change.key.erase(0, slash + 1);
    return ChangeChild(*child, std::move(change), depth);
  }
  if (IsRemoval(change)) return children.Erase(name);

  if (!child) child = &children.items.emplace_back(Node::Map(name));
  // Extending starts the child afresh and drops whatever was inherited under its name.
  if (change.Find("extends")) {
    *child = Inherit(change, depth + 1);
  } else {
    Change(*child, std::move(change), depth);
  }
}

Node Inherit(const Node& written, int depth) {
  Node object = Node::Map(written.key);
  if (const Node* extends = written.Find("extends")) {
    const std::string file = "templates/" + Value(*extends).Text();
    if (!HasContent(file)) Value(*extends).Fail("there is no template '{}'", extends->text);
    // Depth grows with each template entered, so a cycle ends in this error rather than in endless
    // recursion.
    if (depth > kDeepestNesting) Value(*extends).Fail("'{}' extends itself", extends->text);
    object = Inherit(LoadContent(file), depth + 1);
    object.key = written.key;
    // The template's own name is not inherited; one given in the written object returns through
    // Change.
    object.Erase("name");
  }
  Change(object, written, depth);
  return object;
}

/// The parameters in force: those of a `with`, then those around it.
struct Scope {
  const Node& Lookup(const Node& user, const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->outer) {
      if (const Node* found = scope->parameters.Find(name)) return *found;
    }
    Value(user).Fail("there is no parameter '{}'", name);
  }

  Node parameters;
  const Scope* outer = nullptr;
};

void FillText(Node& node, const Scope& scope) {
  for (size_t at = node.text.find('$'); at != std::string::npos; at = node.text.find('$', at)) {
    size_t end = at + 1;
    while (std::isalnum(static_cast<unsigned char>(node.text[end]))) ++end;
    const Node& value = scope.Lookup(node, node.text.substr(at + 1, end - at - 1));
    // A text that is nothing but one reference takes over the whole value, even a map, and keeps
    // only its key. Within longer text the value is spliced in: a$n with n = 5 becomes a5.
    if (end - at == node.text.size()) {
      std::string key = std::move(node.key);
      node = value;
      node.key = std::move(key);
      return;
    }
    node.text.replace(at, end - at, Value(value).Text());
    // Goes on behind the inserted text, so a $ inside a value is not taken for another reference.
    at += value.text.size();
  }
}

void Fill(Node& node, const Scope& outer) {
  if (node.IsScalar()) return FillText(node, outer);
  Scope scope{{}, &outer};
  if (Node* with = node.Find("with")) {
    // Parameters are filled from the scope outside, so x: $x hands on the outer x instead of
    // referring to itself.
    for (Node& parameter : with->items) Fill(parameter, outer);
    scope.parameters = *with;
    // A template that is written out in a field needs its parameters again when it is expanded.
    if (!node.Find("extends")) node.Erase("with");
  }
  for (Node& item : node.items) Fill(item, scope);
}

}  // namespace

Node ExpandTemplate(const Node& written) {
  Node expanded = Inherit(written, 0);
  Fill(expanded, {});
  return expanded;
}

}  // namespace tg
