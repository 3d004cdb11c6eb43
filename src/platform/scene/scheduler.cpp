/*
 * Carries coroutines across frames. A wait records its coroutine as the innermost of its task and
 * files the task in a queue; a later step of the frame resumes it from there. New waits gather in
 * lists of their own until BeginFrame moves them over, so a resumed routine cannot lengthen the
 * queues that ResumeDue is walking.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"

namespace tg {
namespace {

// Ten steps of 0.02 s must end a wait of 0.2 s, though neither number is exact as a float.
constexpr double kTolerance = 1e-5;

}  // namespace

void Seconds::await_suspend(Routine::Coroutine waiter) const {
  PerRun<Scheduler>().WakeAt(waiter, time, Clock::Now(time) + seconds);
}

void NextFrame::await_suspend(Routine::Coroutine waiter) const {
  PerRun<Scheduler>().WakeWhen(waiter, nullptr);
}

void EndOfFrame::await_suspend(Routine::Coroutine waiter) const {
  PerRun<Scheduler>().WakeAtEndOfFrame(waiter);
}

void Condition::await_suspend(Routine::Coroutine waiter) const {
  PerRun<Scheduler>().WakeWhen(waiter, this);
}

RoutineHandle::RoutineHandle(Task* task) : task(task) {}

bool RoutineHandle::IsRunning() const { return task && !task->IsStopped(); }

void RoutineHandle::Stop() const {
  if (task) task->Stop();
}

Task::Task(Component& owner, Routine routine)
    : owner(owner), routine(std::move(routine)), innermost(this->routine.coroutine) {
  this->routine.coroutine.promise().task = this;
}

void Task::Resume() {
  running = true;
  innermost.resume();
  running = false;
  // Copied out first, since Stop destroys this task and failure with it.
  const std::exception_ptr thrown = failure;
  if (thrown || stopped || routine.coroutine.done()) Stop();
  if (thrown) std::rethrow_exception(thrown);
}

// The task throws it on. If it left the coroutine itself, clang 16 would destroy the locals twice.
void Routine::promise_type::unhandled_exception() {
  task->failure = std::current_exception();
  // Without this the final suspend would resume the awaiting routine as if nothing had been
  // thrown.
  caller = std::noop_coroutine();
}

void Task::Stop() {
  stopped = true;
  // A running coroutine's frame cannot be freed under it; Resume calls Stop again once it has
  // suspended.
  if (running) return;
  auto& tasks = owner.tasks;
  const auto place = std::ranges::find(tasks, this, &std::unique_ptr<Task>::get);
  const std::unique_ptr<Task> self = std::move(*place);
  tasks.erase(place);
}

Task* Scheduler::Suspend(Routine::Coroutine waiter) {
  Task* task = waiter.promise().task;
  task->innermost = waiter;
  return task;
}

void Scheduler::WakeAt(Routine::Coroutine waiter, Time time, double due) {
  // The count breaks ties, so waits due together wake in the order they were filed.
  newTimed.push_back({Suspend(waiter), time, due, ++waits});
}

void Scheduler::WakeWhen(Routine::Coroutine waiter, const Condition* condition) {
  newPolled.push_back({Suspend(waiter), condition});
}

void Scheduler::WakeAtEndOfFrame(Routine::Coroutine waiter) {
  atEndOfFrame.emplace_back(Suspend(waiter));
}

void Scheduler::BeginFrame() {
  for (const Timed& wait : newTimed) {
    if (wait.task) timed[static_cast<int>(wait.time)].push(wait);
  }
  newTimed.clear();
  polled.insert(polled.end(), newPolled.begin(), newPolled.end());
  newPolled.clear();
}

void Scheduler::ResumeDue() {
  for (const Time time : {Time::game, Time::real}) {
    auto& queue = timed[static_cast<int>(time)];
    while (!queue.empty() && queue.top().due <= Clock::Now(time) + kTolerance) {
      Task* task = queue.top().task;
      queue.pop();
      if (task) task->Resume();
    }
  }
  for (Polled& wait : polled) {
    if (!wait.task || (wait.condition && !wait.condition->Holds())) continue;
    // Emptied before the call, because resuming ends the wait that the condition belongs to, and
    // the entry must not be tested again.
    if (Task* task = std::exchange(wait.task, nullptr)) task->Resume();
  }
  std::erase_if(polled, [](const Polled& wait) { return !wait.task; });
}

void Scheduler::ResumeAtEndOfFrame() {
  // A routine that waits for the end of the frame again lands in the other list and wakes at the
  // next call.
  waking.swap(atEndOfFrame);
  for (const Handle<Task>& task : waking) {
    if (task) task->Resume();
  }
  waking.clear();
}

}  // namespace tg
