#pragma once

#include <coroutine>
#include <utility>

#include "platform/base/handle.h"
#include "platform/scene/clock.h"

namespace tg {

class Component;
class Task;

/// Behaviour that spans frames: a coroutine that a component starts. It may await the waits below,
/// another routine, or the handle of one that runs elsewhere. Take arguments by value, and never
/// make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) {
    coroutine.promise().task = caller.promise().task;
    coroutine.promise().caller = caller;
    return coroutine;
  }
  void await_resume() const {}

 private:
  friend class Task;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

/// Waits for a stretch of game time, and at least until the next frame.
struct Seconds : std::suspend_always {
  explicit Seconds(float seconds, Time time = Time::game) : seconds(seconds), time(time) {}
  void await_suspend(Routine::Coroutine waiter) const;

  float seconds;
  Time time;
};

inline Seconds RealSeconds(float seconds) { return Seconds(seconds, Time::real); }

struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Coroutine waiter) const;
};

/// Waits until this frame has been drawn.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Coroutine waiter) const;
};

/// What a waiting routine is tested by, once a frame.
class Condition : public std::suspend_always {
 public:
  virtual bool Holds() const = 0;
  bool await_ready() const { return Holds(); }
  void await_suspend(Routine::Coroutine waiter) const;

 protected:
  ~Condition() = default;
};

/// Waits until `test` answers true; not at all if it does so already.
template <class Test>
class Until final : public Condition {
 public:
  explicit Until(Test test) : test(std::move(test)) {}
  bool Holds() const override { return test(); }

 private:
  Test test;
};

/// A started routine, which can be stopped or awaited. It is safe to keep after the routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Task* task);

  bool IsRunning() const;
  void Stop() const;

  auto operator co_await() const {
    return Until([self = *this] { return !self.IsRunning(); });
  }

 private:
  Handle<Task> task;
};

}  // namespace tg
