/*
 * Turns the text of content into bound calls and runs them. Read replaces the list with what Bind
 * makes of each item. Bind splits the text, finds the object or component it means, and lets that
 * component's Describe look up the action by name. An unknown component or action therefore fails
 * at reading, not when the event fires.
 */
#include "platform/scene/actions.h"

namespace tg {
namespace {

Component* OfType(const Object& object, std::string_view type) {
  for (const auto& component : object.Components()) {
    if (component->Type().name == type) return component.get();
  }
  return nullptr;
}

Component* NearestOfType(const Object& from, std::string_view type) {
  for (const Object* above = &from; above; above = above->Parent()) {
    if (Component* found = OfType(*above, type)) return found;
  }
  // Only when neither the object nor an ancestor has one itself does the search widen to whole
  // subtrees, so a parent's component wins over a child's.
  for (const Object* above = &from; above; above = above->Parent()) {
    for (Component* component : above->AllInChildren<Component>()) {
      if (component->Type().name == type) return component;
    }
  }
  return nullptr;
}

/// Takes what stands before `separator` off the front of `text`; all of it if there is none.
std::string Take(std::string& text, char separator) {
  const size_t at = text.find(separator);
  std::string head = text.substr(0, at);
  // Without a separator `at` is npos, and npos + 1 would wrap to 0 and erase nothing.
  // "Door:Lift.Open 3" cut at the space gives "Door:Lift.Open" and leaves "3".
  text.erase(0, at == text.npos ? at : at + 1);
  return head;
}

}  // namespace

void Actions::operator()(const ActionArgument& argument) const {
  for (const Call& call : calls) {
    if (call.target) call.action(argument);
  }
}

Actions::Call Actions::Bind(const Value& value) {
  const auto piece = [&](std::string text) {
    Node node = Node::Scalar(std::move(text));
    node.PlaceAt(value.Source());
    return node;
  };
  Object& context = value.Context();
  std::string argument = value.Text();
  std::string name = Take(argument, ' ');
  Object* named = nullptr;
  if (name.find(':') != name.npos) {
    named = Value(piece(Take(name, ':')), &context).As<Handle<Object>>();
  }
  const std::string type = Take(name, '.');

  if (type == "Object" && (name == "Show" || name == "Hide")) {
    Object* object = named ? named : &context;
    // The lambda keeps a bare pointer, so it relies on the call operator testing the handle to the
    // same object first.
    return {object, [object, show = name == "Show"](auto&) { object->SetActive(show); }};
  }

  Component* component = named ? OfType(*named, type) : NearestOfType(context, type);
  if (!component) value.Fail("there is no {} near '{}'", type, context.Path());
  const Node given = argument.empty() ? Node() : piece(argument);
  Fields fields = Fields::Seeking(name, Value(given, &context));
  component->Describe(fields);
  if (!fields.FoundAction()) value.Fail("{} has no action '{}'", type, name);
  return {component, fields.FoundAction()};
}

void Read(const Value& value, Actions& actions) {
  actions.calls.clear();
  for (const Value& item : value.OneOrMany()) actions.calls.push_back(Actions::Bind(item));
}

}  // namespace tg
