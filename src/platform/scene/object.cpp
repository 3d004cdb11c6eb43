/*
 * Keeps the tree of objects, in which a parent owns its children and components. Two things are
 * cached: activeInScene, which UpdateActivity brings up to date after a switch or a move, and the
 * axes, which UpdateAxes derives from angle, scale, flip and tilt. World places are not cached but
 * worked out by walking up the parents.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

// Goes breadth first, so a child of that name wins over a grandchild; `top` itself is not tested.
// The queue is read by index because it grows during the loop.
Object* NearestDescendant(const Object& top, std::string_view name) {
  std::vector<const Object*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->Children()) {
      if (child->Name() == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& home = parent ? *parent : Scene::Root();
  Object& object = home.Adopt(std::make_unique<Object>(std::move(name)));
  object.UpdateActivity();
  return object;
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::Describe(Fields& fields) {
  fields.Optional("name", name);
  fields.Optional("active", active);
  fields.Optional("position", position);
  fields.Optional("angle", angle);
  fields.Optional("scale", scale);
  fields.Optional("flipped", flipped);
  fields.Optional("layer", layer);
  fields.Optional("tag", tag);
  // The fields above are written past their setters, so the axes are derived anew here; this also
  // counts the change of position.
  UpdateAxes();
}

void Object::Destroy() { PerRun<Scene>().doomed.emplace_back(this); }

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::SetLayer(Layer value) {
  if (layer == value) return;
  layer = value;
  ForEach<Component>([](Component& component) { component.OnLayerChanged(); });
}

void Object::SetActive(bool value) {
  if (active == value) return;
  active = value;
  UpdateActivity();
}

// The whole subtree changes before any hook runs, and each hook looks at how things stand by then,
// so hooks are free to switch objects on and off.
void Object::UpdateActivity() {
  const bool value = active && parent && parent->activeInScene;
  if (value == activeInScene) return;

  // The list is shared and used as a stack. A hook that switches another object comes back here,
  // appends past `end` and cuts the list back to its own `begin`. The loops go by index because
  // such an append may move the storage.
  std::vector<Component*>& affected = PerRun<Scene>().affected;
  const size_t begin = affected.size();
  SpreadActivity(value, affected);
  const size_t end = affected.size();
  // All are created before the first is enabled, and on the way down all routines stop before the
  // first OnDisable.
  for (size_t i = begin; i < end; ++i) value ? affected[i]->Create() : affected[i]->StopRoutines();
  for (size_t i = begin; i < end; ++i) affected[i]->UpdateLiveness();
  affected.resize(begin);
}

void Object::SpreadActivity(bool value, std::vector<Component*>& affected) {
  activeInScene = value;
  if (value) ++activations;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) {
    // A child that is switched off was inactive in the scene already and stays so, with all that
    // is below it.
    if (child->active) child->SpreadActivity(value, affected);
  }
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent = this;
  ++placeChanges;
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  ++placeChanges;
  return self;
}

void Object::SetParent(Object* newParent) {
  Object& home = newParent ? *newParent : Scene::Root();
  if (home.IsWithin(*this)) Fail("{} can't be moved into itself", Path());
  // Read while the old parents still count. SetPosition then solves for the local position under
  // the new parent.
  const Vec3 world = Position();
  home.Adopt(Detach());
  SetPosition(world);
  // Between two active parents this finds nothing changed, so no hooks run.
  UpdateActivity();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp<int>(index, 0, siblings.size() - 1);
  // Only the stretch between the two places shifts. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Takes the path a name at a time and doesn't go back: if the nearest "Ring" has no "Price",
// "Ring/Price" is null even when a farther "Ring" has one.
Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  Object* found = first == ".." ? Parent() : NearestDescendant(*this, first);
  return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

void Object::SetPosition(Vec3 world) {
  if (const Object* above = Parent()) {
    world = Vec3(above->LocalToWorld().Inverse() * Vec2(world), world.z - above->Position().z);
  }
  // The anchor is taken off because LocalToParent adds it. Under an unturned parent at (10, 0) of
  // scale 1, world (12, 5) with anchor (1, 0) is stored as (1, 5).
  position = world - Vec3(anchor, 0);
  ++placeChanges;
}

void Object::SetAngle(float degrees) {
  angle = degrees;
  UpdateAxes();
}

void Object::SetFlipped(bool value) {
  if (std::exchange(flipped, value) != value) UpdateAxes();
}

void Object::SetTilt(float degrees) {
  tilt = degrees;
  UpdateAxes();
}

void Object::SetScale(Vec2 value) {
  scale = value;
  UpdateAxes();
}

void Object::UpdateAxes() {
  const Affine turned = Affine::From(Vec2(0), angle, scale);
  // Applied after the turn, so flip and tilt work along the parent's axes whatever the angle. A
  // tilt of 60 degrees halves the height, as its cosine is 0.5.
  const Vec2 seen(flipped ? -1 : 1, tilt == 0 ? 1 : std::cos(glm::radians(tilt)));
  xAxis = turned.x * seen;
  yAxis = turned.y * seen;
  ++placeChanges;
}

Vec2 Object::WorldScale() const { return Parent() ? Parent()->WorldScale() * scale : scale; }

Affine Object::LocalToWorld() const {
  return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Component& Object::Add(const ComponentType& type) {
  Component& component = *components.emplace_back(type.make());
  // Must stay in step with `components`: Get and ForEach test the type at an index, then use the
  // component at the same index.
  types.push_back(&type);
  component.owner = this;
  component.type = &type;
  // Owner and type have to be set by now, since Create reads the owner and the hooks may use both.
  component.Create();
  component.UpdateLiveness();
  return component;
}

void Read(const Value& value, Handle<Object>& object) {
  const std::string& path = value.Text();
  object = path == "." ? &value.Context() : nullptr;
  for (Object* above = &value.Context(); above && !object; above = above->Parent()) {
    // Going up, an ancestor's own name is tried before its descendants. The referring object's own
    // name comes last, so "Door" written on a Door prefers another one within reach.
    object = above->Name() == path && above != &value.Context() ? above : above->Find(path);
  }
  if (!object && path == value.Context().Name()) object = &value.Context();
  if (!object) value.Fail("there is no object '{}' near '{}'", path, value.Context().Path());
}

}  // namespace tg
