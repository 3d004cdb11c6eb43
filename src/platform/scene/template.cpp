/*
 * Turns content nodes into trees of objects. A library for the run keeps one template per file and
 * per node written in place. A template expands its source when first needed, keeps the result,
 * and builds each copy from it in two passes, first the objects and components, then the
 * components' fields. A copy joins its parent only once it is complete, while the prototype is
 * kept by the template itself.
 */
#include "platform/scene/template.h"

#include <cctype>
#include <map>
#include <set>

#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "platform/scene/template_expansion.h"

namespace tg {

/// Every template that this run has asked for.
class TemplateLibrary {
 public:
  const Template& Add(Node node, std::string name) {
    // Each template has an allocation of its own, so references handed out stay good when the list
    // grows.
    return *all.emplace_back(new Template(std::move(name), std::move(node)));
  }

  /// The file is only read when the template is first used.
  const Template& OfFile(const std::string& file) {
    const Template*& known = byFile[file];
    // The scalar holds the path that Resolved loads later. The name is what follows the last
    // slash, so templates/a/b gives b; without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    if (!known) known = &Add(Node::Scalar(file), file.substr(file.rfind('/') + 1));
    return *known;
  }

  const Template& OfNode(const Node& node) {
    // Keyed by address, not by content: each copy of an enclosing template reads the same kept
    // node and so gets the same template instead of adding another.
    const Template*& known = byNode[&node];
    if (!known) known = &Add(node, node.key.empty() ? "Template" : node.key);
    return *known;
  }

  std::vector<std::unique_ptr<Template>> all;

 private:
  std::map<std::string, const Template*> byFile;
  std::map<const Node*, const Template*> byNode;
};

namespace {

bool IsComponent(const Node& entry) {
  // The capital letter alone tells a component from the object's other entries. An empty key
  // yields the terminating null, which is no capital.
  return std::isupper(static_cast<unsigned char>(entry.key[0]));
}

std::span<const Node> ChildrenOf(const Node& node) {
  const Node* children = node.Find("children");
  return children ? children->items : std::span<const Node>();
}

}  // namespace

const Template& Template::Named(std::string_view name) {
  return PerRun<TemplateLibrary>().OfFile(fmt::format("templates/{}", name));
}

const Template& Template::OfScene(std::string_view name) {
  return PerRun<TemplateLibrary>().OfFile(fmt::format("scenes/{}", name));
}

const Template& Template::FromNode(Node node, std::string name) {
  return PerRun<TemplateLibrary>().Add(std::move(node), std::move(name));
}

std::vector<std::string> Template::CheckAll() {
  TemplateLibrary& library = PerRun<TemplateLibrary>();
  // A fault in a shared template turns up again in whatever extends it; the set reports equal
  // messages once, and in sorted order.
  std::set<std::string> errors;
  const auto attempt = [&](auto step) {
    try {
      step();
    } catch (const Error& error) {
      errors.insert(error.what());
    }
  };
  for (const char* folder : {"scenes", "templates"}) {
    for (const std::string& file : ListContent(folder)) {
      attempt([&] {
        // A partial file is not built by itself, so its faults show only through the templates
        // that extend it.
        if (!LoadContent(file).Find("partial")) library.OfFile(file);
      });
    }
  }
  // By index, since building a template brings in those that are written out within it.
  for (size_t i = 0; i < library.all.size(); ++i) {  // NOLINT(modernize-loop-convert)
    attempt([&] { library.all[i]->Prototype(); });
  }
  return {errors.begin(), errors.end()};
}

std::string Template::Name() const {
  const Node* given = Resolved().Find("name");
  return given ? given->text : name;
}

Object& Template::Instantiate(Object* parent) const {
  Object& object = (parent ? *parent : Scene::Root()).Adopt(Build());
  object.UpdateActivity();
  return object;
}

Object& Template::InstantiateInactive(Object* parent) const {
  Object& object = (parent ? *parent : Scene::Root()).Adopt(Build());
  object.active = false;
  return object;
}

const Object& Template::Prototype() const {
  if (!prototype) prototype = Build();
  return *prototype;
}

const Node& Template::Resolved() const {
  // Nodes inside the expanded tree serve as keys in the library, so it is made once and never
  // replaced. If expansion throws, nothing is kept and the next call tries again.
  if (!resolved) {
    const Node& written = source.IsScalar() ? LoadContent(source.text) : source;
    resolved = std::make_unique<Node>(ExpandTemplate(written));
  }
  return *resolved;
}

// Two passes, so that a field may refer to any object or component of the tree.
std::unique_ptr<Object> Template::Build() const {
  std::unique_ptr<Object> object = BuildTree(Resolved(), name);
  ReadFields(Resolved(), *object);
  return object;
}

std::unique_ptr<Object> Template::BuildTree(const Node& node, std::string name) {
  auto object = std::make_unique<Object>(std::move(name));
  Fields fields{Value(node)};
  object->Describe(fields);
  // Neither children nor component entries are fields of the object: children are built below, and
  // the components' fields wait for ReadFields.
  fields.Skip("children");
  for (const Node& entry : node.items) {
    if (!IsComponent(entry)) continue;
    const ComponentType* type = FindComponentType(entry.key);
    if (!type) Value(entry).Fail("there is no component type '{}'", entry.key);
    object->Add(*type);
    fields.Skip(entry.key);
  }
  fields.Finish();
  for (const Node& child : ChildrenOf(node)) object->Adopt(BuildTree(child, child.key));
  return object;
}

void Template::ReadFields(const Node& node, Object& object) {
  // Both passes walk the same node in the same order, so the nth component entry belongs to the
  // nth component, and likewise for children. A change to the order in BuildTree must be made here
  // too.
  auto component = object.components.begin();
  for (const Node& entry : node.items) {
    if (!IsComponent(entry)) continue;
    Fields fields{Value(entry, &object)};
    bool enabled = true;
    fields.Optional("enabled", enabled);
    (*component)->SetEnabled(enabled);
    (*component++)->Describe(fields);
    fields.Finish();
  }
  auto child = object.children.begin();
  for (const Node& entry : ChildrenOf(node)) ReadFields(entry, **child++);
}

void Read(const Value& value, const Template*& source) {
  if (value.IsMap()) {
    source = &PerRun<TemplateLibrary>().OfNode(value.Source());
    return;
  }
  // Named does not read the file, so without this test a wrong name would surface only at first
  // use, away from the field that holds it.
  if (!HasContent("templates/" + value.Text())) {
    value.Fail("there is no template '{}'", value.Text());
  }
  source = &Template::Named(value.Text());
}

}  // namespace tg
