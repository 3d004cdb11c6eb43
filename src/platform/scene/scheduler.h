#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <queue>
#include <vector>

#include "platform/scene/routine.h"

namespace tg {

/// A routine in progress, owned by the component that started it.
class Task : public Tracked {
 public:
  Task(Component& owner, Routine routine);

  /// Runs on to the next wait. The task is gone afterwards if it ended or was stopped meanwhile.
  void Resume();

  /// Destroys the task: at once, or at its next wait if it is the one that is running.
  void Stop();

  bool IsStopped() const { return stopped; }

 private:
  friend class Scheduler;
  friend struct Routine::promise_type;

  Component& owner;
  Routine routine;
  std::coroutine_handle<> innermost;
  std::exception_ptr failure;
  bool running = false, stopped = false;
};

/// Wakes waiting routines. Timed waits sit in queues by due time and cost nothing until then.
class Scheduler {
 public:
  void WakeAt(Routine::Coroutine waiter, Time time, double due);
  void WakeWhen(Routine::Coroutine waiter, const Condition* condition);
  void WakeAtEndOfFrame(Routine::Coroutine waiter);

  /// Admits the waits of the last frame; until then none of them can end.
  void BeginFrame();
  void ResumeDue();
  void ResumeAtEndOfFrame();

 private:
  struct Timed {
    bool operator<(const Timed& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }

    Handle<Task> task;
    Time time;
    double due;
    uint64_t order;
  };

  struct Polled {
    Handle<Task> task;
    const Condition* condition;  ///< Null to wake at the first test.
  };

  static Task* Suspend(Routine::Coroutine waiter);

  std::vector<Timed> newTimed;
  std::priority_queue<Timed> timed[2];
  std::vector<Polled> newPolled, polled;
  std::vector<Handle<Task>> atEndOfFrame, waking;
  uint64_t waits = 0;
};

}  // namespace tg
