/*
 * Starts Xvfb and acts on one window in it as a player and a desktop would. The constructor waits
 * for the display number, keeps it as the name and opens a connection. FindWindow then stores the
 * window that the other calls use, so it must have returned true before any of them. Requests go
 * through Xlib, except for clicks, which a separate xdotool process makes.
 */
#include "support/virtual_display.h"

#include <regex>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/base/error.h"

namespace tg {

// The class declares the server before the connection, so the connection is destroyed first and
// closes while the server still runs.
struct VirtualDisplay::Connection {
  ~Connection() {
    if (display) XCloseDisplay(display);
  }

  Atom Named(const char* atom) const { return XInternAtom(display, atom, False); }

  XWindowAttributes Attributes() const {
    // Zeroed, because a failed request leaves it alone: a window that has gone then reads as
    // unmapped and 0 by 0.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes;
  }

  Display* display = nullptr;
  ::Window window = 0;
};

VirtualDisplay::VirtualDisplay()
    : server("/", {"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"}),
      connection(std::make_unique<Connection>()) {
  // It picks a free number, and prints it when it is ready.
  const std::regex numberLine(R"((?:^|\n)(\d+)\n)");
  // Declared outside the lambda because the match holds iterators into it. The pattern wants the
  // line break after the digits, so a half-written number is not taken; "99" and a line break give
  // the name ":99".
  std::string output;
  std::smatch number;
  if (server.RunsUntil(
          [&] { return std::regex_search(output = server.Output(), number, numberLine); })) {
    name = ":" + number.str(1);
    connection->display = XOpenDisplay(name.c_str());
  }
  if (!connection->display) Fail("Xvfb did not run: {}", server.Output());
  // A window may go between two requests about it, which would otherwise end this process.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() = default;

// Looks at the direct children of the root window and stops at the first visible one with this
// exact title.
bool VirtualDisplay::FindWindow(const std::string& title) {
  Display* display = connection->display;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  const bool found = std::any_of(children, children + count, [&](::Window window) {
    // Set for each candidate, because Attributes() reads it. After a failed search it holds the
    // last window looked at, not a match.
    connection->window = window;
    XTextProperty text{};
    // Windows without a title end here, as does one that has gone since the query.
    if (!XGetWMName(display, window, &text)) return false;
    const bool matches = std::string(text.value, text.value + text.nitems) == title;
    XFree(text.value);
    return matches && connection->Attributes().map_state == IsViewable;
  });
  XFree(children);
  return found;
}

bool VirtualDisplay::HasIcon() const {
  int count = 0;
  Atom* properties = XListProperties(connection->display, connection->window, &count);
  const bool found =
      std::count(properties, properties + count, connection->Named("_NET_WM_ICON")) > 0;
  XFree(properties);
  return found;
}

std::unique_ptr<Texture> VirtualDisplay::Picture() const {
  const XWindowAttributes shape = connection->Attributes();
  XImage* image = XGetImage(connection->display, connection->window, 0, 0, shape.width,
                            shape.height, AllPlanes, ZPixmap);
  // With the error handler above, a window that vanished gives null here instead of ending the
  // process.
  if (!image) Fail("the window is gone");
  auto picture = std::make_unique<Texture>(glm::ivec2(shape.width, shape.height));
  for (int y = 0; y < shape.height; ++y) {
    const std::span<uint32_t> row = picture->Row(y);
    for (int x = 0; x < shape.width; ++x) {
      const uint32_t rgb = XGetPixel(image, x, y);
      // Puts the bytes in memory as red, green, blue, alpha on a little-endian machine. Pixel
      // 0x112233 becomes 0x112233ff, then 0xff332211, which is stored as 11 22 33 ff. The shift
      // also drops whatever lies above the 24 colour bits.
      row[x] = __builtin_bswap32(rgb << 8 | 0xff);
    }
  }
  XDestroyImage(image);
  return picture;
}

void VirtualDisplay::Resize(glm::ivec2 size) const {
  XMoveResizeWindow(connection->display, connection->window, 0, 0, size.x, size.y);
  // Waits until the server has handled the request, so that it does not linger in Xlib's buffer.
  XSync(connection->display, False);
}

void VirtualDisplay::Click(Vec2 point) const {
  // X counts rows from the top. In a window 600 high, a point at y 100 is clicked at 500.
  const glm::ivec2 fromTop(point.x, connection->Attributes().height - point.y);
  Process mouse("/", {"env", "DISPLAY=" + name, "xdotool", "mousemove", "--window",
                      std::to_string(connection->window), std::to_string(fromTop.x),
                      std::to_string(fromTop.y), "click", "1"});
  if (mouse.Wait() != 0) Fail("xdotool did not run: {}", mouse.Output());
}

// Sends the message a window manager would send, so the program is asked to close and can do so in
// its own way. The window is not destroyed from here.
void VirtualDisplay::Close() const {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = connection->window,
                           .message_type = connection->Named("WM_PROTOCOLS"),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(connection->Named("WM_DELETE_WINDOW"));
  XSendEvent(connection->display, connection->window, False, NoEventMask, &event);
  XSync(connection->display, False);
}

}  // namespace tg
