/*
 * Starts a child program with its output going to a log file, and follows it by polling. The
 * constructor forks and executes; RunsUntil and Wait both rest on HasEnded, which collects the
 * exit status once and keeps it. The destructor kills and reaps a child that still runs, so none
 * outlives its object.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/paths.h"

namespace tg {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLog = "output.log";
constexpr int kSignalStatus = 128;

}  // namespace

std::filesystem::path ReleaseProgram(const char* name) {
  return BakedFolder().parent_path() / "release" / name;
}

Process::Process(const std::filesystem::path& folder, const Command& command) {
  std::vector<char*> words;
  // The pointers borrow the strings of `command`, which outlives the fork. Building the list
  // before the fork spares the child any allocation.
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  const int log = open((logFolder.Path() / kLog).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // Taken before the fork. If the test's process dies before the child has asked for its death
  // signal, getppid() no longer matches and the child quits instead of running on.
  const pid_t parent = getpid();
  id = fork();
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    if (getppid() == parent && chdir(folder.c_str()) == 0) execvp(words[0], words.data());
    // _exit leaves out the exit handlers and buffered output that the child copied from the test.
    _exit(1);
  }
  close(log);
  if (id < 0) Fail("could not start {}", command[0]);
}

Process::~Process() {
  if (HasEnded()) return;
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

bool Process::RunsUntil(const std::function<bool()>& holds, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!HasEnded() && std::chrono::steady_clock::now() < deadline) {
    if (holds()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

std::optional<int> Process::Wait(std::chrono::seconds patience) {
  RunsUntil([] { return false; }, patience);
  return status;
}

std::string Process::Output() const { return ReadFile(logFolder.Path() / kLog); }

// A child can be reaped once, and its id may then go to another process, so a known status stops
// further waitpid calls. A death by SIGKILL gives 128 + 9 = 137.
bool Process::HasEnded() {
  if (int how = 0; !status && waitpid(id, &how, WNOHANG) == id) {
    status = WIFEXITED(how) ? WEXITSTATUS(how) : kSignalStatus + WTERMSIG(how);
  }
  return status.has_value();
}

}  // namespace tg
