#pragma once

namespace tg {
namespace detail {

template <class T>
inline T* perRun = nullptr;

void AtEndOfRun(void (*release)());

}  // namespace detail

/// The one T of this run of the game, made on first use. All state behind a static interface lives
/// here, so that a process can run the game again from nothing.
template <class T>
T& PerRun() {
  if (!detail::perRun<T>) [[unlikely]] {
    detail::perRun<T> = new T();
    detail::AtEndOfRun([] {
      delete detail::perRun<T>;
      detail::perRun<T> = nullptr;
    });
  }
  return *detail::perRun<T>;
}

/// Destroys all state of the run, the newest first.
void ReleaseRunState();

}  // namespace tg
