/*
 * Runs the game in fixed steps of time and plays it by queued touches and keys. Time passes for
 * the game in Step, which the waits and gestures call, so each of them moves the battle on by some
 * frames. Start and Stop bracket one run of the game, and Restart joins two runs over the same
 * save folder. The options, the error total and the frame count outlive a run, while the offscreen
 * window is dropped with it and made again when something next has to be drawn.
 */
#include "playtest/driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/start_up.h"
#include "foundation/data/game_settings.h"
#include "platform/base/log.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/frame.h"
#include "platform/engine/window.h"
#include "platform/input/pointers.h"
#include "platform/physics/collider.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/gl_painter.h"
#include "platform/render/screen.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/font.h"
#include "platform/ui/rect.h"
#include "playtest/earned.h"

namespace tg {
namespace {

// A drag makes this many moves, one a frame; a pinch takes one frame more, since it counts both
// ends.
constexpr int kGestureFrames = 12;

// Searches depth first and returns the first match, or null. Each name may lie at any depth below
// the one before, so "A/B" also finds a B that is a grandchild of A. An inactive object hides
// everything beneath it.
Object* FindActive(const Object& top, std::string_view path) {
  const size_t slash = path.find('/');
  for (const auto& child : top.Children()) {
    if (!child->IsActive()) continue;
    Object* found = nullptr;
    if (child->Name() == path.substr(0, slash)) {
      found = slash == path.npos ? child.get() : FindActive(*child, path.substr(slash + 1));
    }
    // Reached when the name differs, or when the rest of the path isn't found below this child.
    if (!found) found = FindActive(*child, path);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)) {
  if (options.save.empty()) {
    // mkdtemp writes the folder's real name over the X's, so the string has to be one that can be
    // changed.
    std::string name = std::filesystem::temp_directory_path() / "tallowgate-XXXXXX";
    if (!mkdtemp(name.data())) Fail("a temporary folder can't be made");
    // Set only for a folder made here, which is how the destructor knows not to delete a folder
    // that the caller gave.
    options.save = temporary = name;
  }
  std::filesystem::create_directories(options.save);
  Start();
}

Driver::~Driver() {
  // The run ends before its folder is removed, so the game isn't still using it.
  Stop();
  // With an error code, a removal that fails doesn't throw out of the destructor.
  std::error_code ignored;
  if (!temporary.empty()) std::filesystem::remove_all(temporary, ignored);
}

// The save folder, settings, random seed and screen size are all in place before StartUp runs the
// game's own start.
void Driver::Start() {
  PerRun<SimulatedDevice>().userFolder = options.save;
  PerRun<Preferences>().Open(options.save);
  for (const std::string& setting : options.settings) {
    const size_t equals = setting.find('=');
    if (equals == setting.npos) Fail("a setting is given as NAME=VALUE, not as '{}'", setting);
    // Split at the first equals sign, so "a=b=c" sets a to "b=c".
    GameSettings::Override(setting.substr(0, equals), setting.substr(equals + 1));
  }
  SeedRandom(options.seed);
  Resize(options.size);
  StartUp();
  // As though the title had been drawn, so that a scene the script goes to is made under its
  // curtain, as the game's own are.
  PerRun<Fonts>();
}

void Driver::Stop() {
  window.reset();
  // Errors already includes the earlier runs, so its result replaces the total and isn't added to
  // it: 2 from before and 3 from this run make 5.
  earlierErrors = Errors();
  EndRun();
}

void Driver::Restart() {
  Step();  // What a script has just saved is committed with the frame.
  const auto now = Device::Current().UtcNow();
  Stop();
  // The new run's clock is moved on by as much as it lags behind the old one, so the game sees no
  // jump back in time. The old time has to be read before Stop.
  PerRun<SimulatedDevice>().PassTime(now - Device::Current().UtcNow());
  Start();
}

void Driver::Resize(const std::string& size) {
  Vec2 pixels;
  if (std::sscanf(size.c_str(), "%fx%f", &pixels.x, &pixels.y) != 2)
    Fail("'{}' is not a size such as 1280x720", size);
  // Kept so that a restart comes back at the latest size, not the first one.
  options.size = size;
  Screen::SetSize(pixels);
}

void Driver::Step(int count) {
  for (int i = 0; i < count; ++i, ++frames) {
    if (!timing) {
      RunFrame(kFrameSeconds);
    } else {
      const auto start = std::chrono::steady_clock::now();
      const size_t glyphsBefore = PerRun<Fonts>().DrawnOnShowing();
      // The drawing happens within the frame, so its cost is part of the time measured.
      RunFrame(kFrameSeconds, [this] {
        timing->mostDrawCalls = std::max(timing->mostDrawCalls, Offscreen().Draw());
      });
      const std::chrono::duration<double, std::milli> time =
          std::chrono::steady_clock::now() - start;
      const size_t glyphs = PerRun<Fonts>().DrawnOnShowing() - glyphsBefore;
      timing->milliseconds.push_back(time.count());
      timing->glyphsOnShowing += glyphs;
      if (time.count() > FrameTimes::kStallMilliseconds)
        timing->stalls.push_back({time.count(), timing->during, glyphs});
    }
    if (!options.trail) continue;
    // The frame has just committed what it wrote, so this is what the save holds.
    if (std::string trail = Earned::Now().ToText(); trail != lastTrail) {
      std::printf("earned %s\n", trail.c_str());
      std::fflush(stdout);
      lastTrail = std::move(trail);
    }
  }
}

// From here on Step draws and times its frames. Calling it again throws away the times gathered so
// far.
void Driver::DrawEveryFrame() {
  Offscreen();  // The game opens its window before it starts, so no frame pays for that.
  timing.emplace();
}

// Rounds to the nearest whole frame, so a wait of less than half a frame does nothing.
void Driver::Wait(double seconds) { Step(std::lround(seconds / kFrameSeconds)); }

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last, so one met just in time still counts. It is asked again for the result, and
// so must bear being called repeatedly.
bool Driver::WaitUntil(const std::function<bool()>& holds, double seconds) {
  for (double left = seconds; left > 0 && !holds(); left -= kFrameSeconds) Step();
  return holds();
}

Object* Driver::Find(std::string_view path) { return FindActive(Scene::Root(), path); }

// The middle of the object's rect is preferred, then that of a collider with its offset, since an
// object's own position may lie off the part that takes the touch.
Vec2 Driver::PointOf(const Object& object) {
  Vec2 middle = object.Position();
  if (const Rect* rect = object.Get<Rect>()) {
    middle = rect->WorldBox().Center();
  } else if (const Collider* collider = object.InChildren<Collider>()) {
    middle = collider->Owner().LocalToWorld() * collider->offset;
  }
  return Camera::Showing(object)->WorldToScreen(middle);
}

Vec2 Driver::PointOf(Vec2 world) { return Camera::Showing(Scene::Root())->WorldToScreen(world); }

bool Driver::CanTap(const Object& object) {
  const Vec2 point = PointOf(object);
  const Object* hit = Pointers::Raycast(point);
  return Box{Vec2(0), Screen::Size()}.Contains(point) && hit && hit->IsWithin(object);
}

void Driver::Tap(Vec2 point) {
  for (const Touch::Phase phase : {Touch::Phase::down, Touch::Phase::up}) {
    Input::Queue({0, point, phase});
    // The press and the release each get three frames, so a tap takes six.
    Step(3);
  }
}

void Driver::Tap(const Object& object) {
  if (!CanTap(object)) {
    const Object* hit = Pointers::Raycast(PointOf(object));
    Fail("a tap on {} would land on {}", object.Path(), hit ? hit->Path() : "nothing");
  }
  Tap(PointOf(object));
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Queue({0, from, Touch::Phase::down});
  Step(2);
  // At the last step the mix gives exactly the end point. The finger then rests there for two
  // frames before it lifts, and the whole drag takes 2 + 12 + 2 + 2 = 18 frames.
  for (int i = 1; i <= kGestureFrames; ++i) {
    Input::Queue({0, glm::mix(from, to, static_cast<float>(i) / kGestureFrames)});
    Step();
  }
  Step(2);
  Input::Queue({0, to, Touch::Phase::up});
  Step(2);
}

void Driver::Pinch(Vec2 centre, float factor) {
  for (int i = 0; i <= kGestureFrames; ++i) {
    // Each finger starts an eighth of the screen's height from the centre. At a height of 720 and
    // a factor of 2, that distance grows from 90 to 180.
    const Vec2 half(
        Screen::Size().y / 8 * std::lerp(1.f, factor, static_cast<float>(i) / kGestureFrames), 0);
    const auto phase = i == 0                ? Touch::Phase::down
                       : i == kGestureFrames ? Touch::Phase::up
                                             : Touch::Phase::move;
    Input::Queue({0, centre - half, phase});
    Input::Queue({1, centre + half, phase});
    Step();
  }
}

void Driver::Press(Key key) {
  Input::QueueKey(key);
  Step(2);
}

void Driver::Screenshot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!Offscreen().GetPainter().DrawToTexture()->SavePng(file))
    Fail("{} can't be written", file.string());
}

int Driver::Draw() { return Offscreen().Draw(); }

int Driver::Errors() const { return earlierErrors + Log::ErrorCount(); }

Window& Driver::Offscreen() {
  if (!window) window = std::make_unique<Window>("playtest", Window::Kind::offscreen);
  return *window;
}

}  // namespace tg
