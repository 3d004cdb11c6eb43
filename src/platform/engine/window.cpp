/*
 * Opens an SDL window with an OpenGL ES 3 context and plays the game in it. Each turn of `Run` has
 * `PumpEvents` update the screen size and queue the input, then `RunFrame` play a frame and call
 * back to draw it; what is left of the period goes to picture uploads and sleep. Mouse and finger
 * positions both become fractions of the window before they are scaled to the screen. The painter
 * is declared after `Native` in the class and so is destroyed first, while its context still
 * exists.
 */
#include "platform/engine/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/base/log.h"
#include "platform/engine/frame.h"
#include "platform/input/input.h"
#include "platform/render/gl_painter.h"
#include "platform/render/screen.h"
#include "platform/render/surface.h"

namespace tg {
namespace {

constexpr glm::ivec2 kSmallest{640, 360};
// What each frame may spend handing pictures to the driver, of the 16 ms that it has.
constexpr std::chrono::microseconds kUploadEachFrame{4000};
// The mouse is queued as a touch under this id.
constexpr int kMouseId = -1;

// `fromTopLeft` is a fraction of the window with y pointing down; the queued position is in screen
// pixels with y pointing up. On a screen of 1000 by 500, (0.25, 0.2) becomes (250, 400).
void QueueTouch(int id, Vec2 fromTopLeft, Touch::Phase phase) {
  Input::Queue({id, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Screen::Size(), phase});
}

void QueueKey(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueKey(Key::back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::QueueKey(Key::enter);
  if (key == SDLK_BACKSPACE) Input::QueueKey(Key::backspace);
}

void QueueInput(const SDL_Event& event, Vec2 windowSize) {
  using enum Touch::Phase;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return QueueTouch(kMouseId, Vec2(event.button.x, event.button.y) / windowSize,
                        event.button.state == SDL_PRESSED ? down : up);
    case SDL_MOUSEMOTION:
      // Motion is queued whether or not a button is held.
      return QueueTouch(kMouseId, Vec2(event.motion.x, event.motion.y) / windowSize, move);
    case SDL_MOUSEWHEEL:
      return Input::QueueWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL already gives finger positions as fractions, so unlike the mouse they aren't divided
      // by the window size.
      return QueueTouch(static_cast<int>(event.tfinger.fingerId),
                        {event.tfinger.x, event.tfinger.y},
                        event.type == SDL_FINGERDOWN ? down
                        : event.type == SDL_FINGERUP ? up
                                                     : move);
    case SDL_KEYDOWN:
      // A held key sends repeats. Only backspace acts on them, so holding enter or escape counts
      // once.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
      return QueueKey(event.key.keysym.sym);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
    default:
      return;
  }
}

}  // namespace

struct Window::Native {
  // The context goes before its window and the video subsystem last. Either pointer is still null
  // if opening stopped halfway.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, Kind kind) : native(std::make_unique<Native>()) {
  const bool real = kind == Kind::real;
  // SDL picks its driver during initialisation, so the hints come before it. The override priority
  // keeps the list of drivers below from replacing this choice.
  if (!real) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Trying Wayland where it can't be would only make its library complain.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // Otherwise SDL would also make up mouse events from touches, and one finger would be queued
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that focuses the window reach the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint("SDL_VIDEO_X11_FORCE_EGL", "1");
  const auto isVisible = [](std::string_view driver) {
    return driver != "offscreen" && driver != "dummy";
  };
  // Initialising can succeed with a driver that shows nothing, so a real window also checks which
  // one it got. The name is read only after success, since it is null before and a string_view
  // can't be made from null.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (real && !isVisible(SDL_GetCurrentVideoDriver()))) {
    Fail("there is no display to open a window on");
  }

  // These apply to windows and contexts created afterwards, so they must precede both calls below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  native->window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Size().x,
      Screen::Size().y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  // Without a window the context stays null as well, so this one test catches both failures.
  if (!native->context) Fail("a window with OpenGL ES 3 can't be opened: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(native->window, kSmallest.x, kSmallest.y);
  painter = std::make_unique<GlPainter>();
  // The headless player times what it plays from the start, and a real window has long had its
  // pictures by the time it is played.
  if (!real) painter->Textures().FinishAll();
}

// Defined here because the header only declares `Native` and `GlPainter`, and unique_ptr needs the
// whole types to delete them.
Window::~Window() = default;

void Window::SetIcon(const Sprite& sprite) {
  glm::ivec2 size{0};
  const std::vector<uint32_t> pixels = painter->Textures().Pixels(sprite, size);

  // Desktops take colours that are not premultiplied.
  std::vector<glm::u8vec4> straight;
  straight.reserve(pixels.size());
  for (const uint32_t each : pixels) {
    glm::u8vec4 bytes;
    std::memcpy(&bytes, &each, sizeof bytes);
    const glm::uvec4 pixel(bytes);
    // Dividing by alpha undoes the premultiplication: red 64 at alpha 128 gives 64 * 255 / 128 =
    // 127. The wider integers hold the product, a fully transparent pixel is divided by 1 instead
    // of 0, and the cap covers a colour greater than its alpha.
    straight.emplace_back(glm::min(glm::uvec3(pixel) * 255u / std::max(pixel.a, 1u), 255u),
                          pixel.a);
  }
  // The surface only borrows the pixels, so `straight` must live until SDL_SetWindowIcon has
  // copied them.
  const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, 32,
                                                        size.x * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(native->window, icon.get());
}

void Window::Run(std::chrono::steady_clock::time_point launched) {
  using Steady = std::chrono::steady_clock;
  const FrameRate& rate = PerRun<FrameRate>();
  SDL_GL_SetSwapInterval(rate.verticalSync);
  // In whole microseconds, so 60 frames a second give 16,666. The target must be above zero, as it
  // is the divisor.
  const auto period = std::chrono::microseconds(1'000'000 / rate.target);

  // Setting `last` one period back gives the first frame an ordinary length instead of almost
  // none.
  auto last = Steady::now() - period, due = Steady::now();
  bool firstFrame = true;
  int64_t frames = 0, drawnFrames = 0;
  while (PumpEvents()) {
    if (SDL_GetWindowFlags(native->window) & SDL_WINDOW_MINIMIZED) {
      // With null the event stays in the queue for `PumpEvents`. `last` isn't moved here, so the
      // next frame is told of all the time spent minimised.
      SDL_WaitEvent(nullptr);
      continue;
    }
    const auto now = Steady::now();
    RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), [&] {
      ++frames;
      // A frame that would show just what is shown already is neither drawn nor swapped.
      if (!painter->DrawChangedScene()) return;
      ++drawnFrames;
      SDL_GL_SwapWindow(native->window);
      if (std::exchange(firstFrame, false)) {
        const std::chrono::duration<double, std::milli> after = Steady::now() - launched;
        Log::Info("the first frame was shown {:.0f} ms after launch", after.count());
      }
    });
    // A late frame moves the deadline to the present, so lost time isn't made up by a burst of
    // frames. With a period of 16 ms and a deadline at 0, a frame that ends at 40 sets it to 40,
    // and the one after is due at 56 or later.
    due = std::max(due + period, Steady::now());
    // Uploads stop at the deadline or after their own allowance, whichever comes first; after a
    // late frame that is at once.
    painter->Textures().Advance(std::min(due, Steady::now() + kUploadEachFrame));
    std::this_thread::sleep_until(due);
  }
  Log::Info("{} of {} frames were drawn; the others showed what was shown already", drawnFrames,
            frames);
}

int Window::Draw() {
  const int drawCalls = painter->DrawScene();
  painter->Textures().Advance(std::chrono::steady_clock::now() + kUploadEachFrame);
  glFinish();
  return drawCalls;
}

bool Window::PumpEvents() {
  glm::ivec2 points, pixels;
  SDL_PumpEvents();
  SDL_GetWindowSize(native->window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(native->window, &pixels.x, &pixels.y);
  // Set before the events are read, because `QueueTouch` scales by it. On a dense display, a
  // window 800 points wide may have 1600 pixels, and a click at point 400 then lands on pixel 800.
  Screen::SetSize(pixels);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    // Whatever befalls the window may have lost its picture.
    if (event.type == SDL_WINDOWEVENT) painter->ForgetDrawn();
    QueueInput(event, points);
  }
  return true;
}

}  // namespace tg
