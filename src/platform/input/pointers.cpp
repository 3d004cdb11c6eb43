/*
 * Follows each finger from press to release and sends what it does to handlers in the scene.
 * Dispatch takes the frame's touch changes in order: an unknown finger that comes down is pressed,
 * a known one is moved, and on its up it is then released and forgotten. Each pointer remembers
 * its targets, so later events reach them wherever the finger has gone. Raycasts find what lies
 * under a point, and confinement narrows them.
 */
#include "platform/input/pointers.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace tg {
namespace {

/// How far a finger may slip and still tap, as a share of the screen's height.
constexpr float kSlip = 0.016f;

// Liveness is tested as each component's turn comes, so one that an earlier handler has put out of
// action is skipped. A null object takes no event.
template <class Handler>
void Send(const Object* object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (!object) return;
  object->ForEach<Component>([&](Component& component) {
    Handler* handler = component.As<Handler>();
    if (handler && component.IsLive()) (handler->*method)(event);
  });
}

template <class... Handlers>
Object* NearestWith(Object* object) {
  while (object && !(object->Get<Handlers>() || ...)) object = object->Parent();
  return object;
}

bool TakesPointers(const Object& object) {
  return object.Get<IPointerDown>() || object.Get<IPointerClick>() || object.Get<IDrag>();
}

bool Accepts(const Object& object, Vec2 point) {
  bool accepts = true;
  object.ForEach<IRaycastFilter>(
      [&](const IRaycastFilter& filter) { accepts &= filter.AcceptsPointer(point); });
  return accepts;
}

struct Hit {
  int order;
  Object* object;
};

// Parents are collected before their children, and a canvas sets the order for all below it until
// another canvas does. An inactive object or a refusing filter cuts off the whole branch, but a
// rect that misses the point does not, since children may reach beyond it.
void Collect(Object& object, Vec2 point, int order, std::vector<Hit>& hits) {
  if (!object.IsActive() || !Accepts(object, point)) return;
  if (const Canvas* canvas = object.Get<Canvas>()) order = canvas->order;
  const Rect* rect = object.Get<Rect>();
  if (rect && (rect->catches || TakesPointers(object)) && rect->Contains(point))
    hits.push_back({order, &object});
  for (const auto& child : object.Children()) Collect(*child, point, order, hits);
}

void AddColliders(Vec2 screenPoint, std::vector<Object*>& hits) {
  Camera* camera = Camera::Showing(Scene::Root());
  if (!camera) return;
  const Vec2 point = camera->ScreenToWorld(screenPoint);
  std::vector<Collider*> colliders = Physics::OverlapPoint(point);
  std::ranges::stable_sort(colliders, {},
                           [](const Collider* collider) { return collider->Position().z; });
  for (const Collider* collider : colliders) {
    const Object* handler = NearestWith<IPointerDown, IPointerClick, IDrag>(&collider->Owner());
    bool accepts = handler;
    // One refusal anywhere from the handler up to the root is enough to drop the collider.
    for (const Object* above = handler; above; above = above->Parent())
      accepts &= Accepts(*above, point);
    if (accepts) hits.push_back(&collider->Owner());
  }
}

}  // namespace

Vec2 PointerEvent::In(const Object& object, Vec2 screenPoint) const {
  return object.LocalToWorld().Inverse() * camera->ScreenToWorld(screenPoint);
}

void Pointers::Dispatch() {
  Pointers& self = PerRun<Pointers>();
  for (const Touch& touch : Input::Changes()) {
    const auto pointer = std::ranges::find(self.pointers, touch.id,
                                           [](const Pointer& p) { return p.event.pointerId; });
    if (pointer == self.pointers.end()) {
      if (touch.phase == Touch::Phase::down) self.Press(touch);
      continue;
    }
    // An up also moves first, so that the release is judged by what lies under its own position.
    Move(*pointer, touch.position);
    if (touch.phase != Touch::Phase::up) continue;
    Release(*pointer);
    self.pointers.erase(pointer);
  }
}

std::vector<Object*> Pointers::RaycastAll(Vec2 screenPoint) {
  std::vector<Object*> hits = RaycastInterface(screenPoint);
  AddColliders(screenPoint, hits);
  return Confined(std::move(hits));
}

Object* Pointers::Raycast(Vec2 screenPoint) {
  const std::vector<Object*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Object*> Pointers::RaycastInterface(Vec2 screenPoint) {
  std::vector<Hit> hits;
  for (const Canvas* canvas : Canvas::OnScreen()) {
    Collect(canvas->Owner(), canvas->camera->ScreenToWorld(screenPoint), 0, hits);
  }
  // If A has order 0, B 1 and C 0, the stable sort gives A, C, B and the reversed copy B, C, A:
  // the highest order first, and within one order whatever was collected last.
  std::ranges::stable_sort(hits, {}, &Hit::order);
  std::vector<Object*> objects(hits.size());
  std::ranges::transform(hits, objects.rbegin(), &Hit::object);
  return Confined(std::move(objects));
}

std::vector<Object*> Pointers::Confined(std::vector<Object*> hits) {
  const std::optional<Handle<Object>>& only = PerRun<Pointers>().confinement;
  if (only)
    std::erase_if(hits, [&](const Object* hit) { return !*only || !hit->IsWithin(**only); });
  return hits;
}

// The targets can differ: if a label with only a down handler sits inside a button, the label is
// pressed and the button clicked. A press on nothing is kept too, so that the pointer can still
// enter objects later.
void Pointers::Press(const Touch& touch) {
  Object* hit = Raycast(touch.position);
  Pointer& pointer =
      pointers.emplace_back(Pointer{.event = {.pointerId = touch.id,
                                              .position = touch.position,
                                              .pressPosition = touch.position,
                                              .camera = hit ? Camera::Showing(*hit) : nullptr,
                                              .hovered = hit},
                                    .pressed = NearestWith<IPointerDown, IPointerClick>(hit),
                                    .clicked = NearestWith<IPointerClick>(hit),
                                    .dragged = NearestWith<IDrag>(hit)});
  Hover(pointer);
  Send(pointer.pressed, &IPointerDown::OnPointerDown, pointer.event);
}

void Pointers::Move(Pointer& pointer, Vec2 position) {
  PointerEvent& event = pointer.event;
  event.delta = position - event.position;
  event.position = position;
  event.hovered = Raycast(position);

  // On a screen 1000 pixels high, a drag begins more than 16 pixels from the press. It stays a
  // drag even if the finger returns.
  if (!event.dragging && glm::distance(position, event.pressPosition) > kSlip * Screen::Size().y) {
    event.dragging = true;
    if (pointer.dragged && pointer.dragged.Get() != pointer.pressed.Get()) {
      // Cleared as it hears its up, so that Release does not send a second one. An object that is
      // both pressed and dragged keeps its press, and a click can still follow.
      Send(std::exchange(pointer.pressed, nullptr), &IPointerUp::OnPointerUp, event);
      pointer.clicked = nullptr;
    }
    Send(pointer.dragged, &IDrag::OnBeginDrag, event);
  }
  if (event.dragging && event.delta != Vec2(0)) Send(pointer.dragged, &IDrag::OnDrag, event);
  Hover(pointer);
}

void Pointers::Hover(Pointer& pointer) {
  const LifeHandle under = NearestWith<IPointerEnter, IPointerExit>(pointer.event.hovered);
  if (under.Get() == pointer.entered.Get()) return;
  // The new object is stored before either handler runs, and the exit goes out before the enter.
  Send(std::exchange(pointer.entered, under), &IPointerExit::OnPointerExit, pointer.event);
  Send(under, &IPointerEnter::OnPointerEnter, pointer.event);
}

void Pointers::Release(const Pointer& pointer) {
  const PointerEvent& event = pointer.event;
  Send(pointer.pressed, &IPointerUp::OnPointerUp, event);
  // Compares the click handlers rather than the objects hit, so a release over another child of
  // the same button still clicks.
  if (pointer.clicked && NearestWith<IPointerClick>(event.hovered) == pointer.clicked) {
    Send(pointer.clicked, &IPointerClick::OnPointerClick, event);
  }
  if (event.dragging) Send(pointer.dragged, &IDrag::OnEndDrag, event);
}

}  // namespace tg
