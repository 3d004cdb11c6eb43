/*
 * Owns SDL surfaces and converts them to RGBA bytes. Null passes through the conversion, so
 * callers can check once, after it.
 */
#pragma once

#include <SDL2/SDL_surface.h>
#include <memory>

namespace tg {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline Surface AsRgba(Surface surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace tg
