#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "support/process.h"

namespace tg {

/// A real X server without a monitor, and what a player and a desktop do to one window on it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& Name() const { return name; }

  /// Looks for a window on show with this title, which the calls below then act on.
  bool FindWindow(const std::string& title);

  bool HasIcon() const;
  std::unique_ptr<Texture> Picture() const;
  void Resize(glm::ivec2 size) const;
  /// `point` is in pixels from the window's lower left corner.
  void Click(Vec2 point) const;
  /// As its close button does.
  void Close() const;

 private:
  struct Connection;

  Process server;
  std::string name;
  std::unique_ptr<Connection> connection;
};

}  // namespace tg
