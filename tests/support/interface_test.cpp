/*
 * Sets up a canvas with its own camera and plays touches and keys on it. Points are measured from
 * the middle of the screen, and each event gets a frame of its own.
 */
#include "support/interface_test.h"

#include "platform/render/screen.h"
#include "platform/ui/rect.h"

namespace tg {
namespace {

// A camera of size 6 sees 12 units from bottom to top, which makes 1200 points at 100 a unit.
constexpr float kInterfaceHeight = 1200, kUnits = 100;

constexpr const char* kScene = R"(
children:
  World: {Camera: {size: 6}}
  Eye: {Camera: {size: 6, order: 1, world: false}}
  Canvas: {Canvas: {camera: Eye}}
)";

}  // namespace

InterfaceTest::InterfaceTest() : canvas(*Spawn(kScene).Find("Canvas")) {}

Object& InterfaceTest::Add(const std::string& yaml) {
  Object& object = Spawn(yaml, &canvas);
  Step();
  return object;
}

Vec2 InterfaceTest::Middle(const Object& object) {
  return object.Require<Rect>()->WorldBox().Center() * kUnits;
}

void InterfaceTest::Queue(Touch::Phase phase, Vec2 point, int finger) {
  // On a screen 720 pixels high, 300 points from the middle are 300 * 720 / 1200 = 180 pixels.
  Input::Queue({finger, Screen::Size() / 2.f + point * Screen::Size().y / kInterfaceHeight, phase});
}

void InterfaceTest::Press(Vec2 point, int finger) {
  Queue(Touch::Phase::down, point, finger);
  Step();
}

void InterfaceTest::Move(Vec2 point, int finger) {
  Queue(Touch::Phase::move, point, finger);
  Step();
}

void InterfaceTest::Release(Vec2 point, int finger) {
  Queue(Touch::Phase::up, point, finger);
  Step();
}

void InterfaceTest::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void InterfaceTest::Pull(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // The last move ends exactly at `to`, with the finger still down.
  for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / frames));
}

void InterfaceTest::Hit(Key key) {
  Input::QueueKey(key);
  Step();
}

}  // namespace tg
