/*
 * Starts this same program again and again to play a battle on one save, kills it after a random
 * part of a game's usual length, and then reads the save to see that nothing committed was lost.
 * Each child prints its progress into a pipe, which the parent drains while it waits; the last
 * whole line is held against what the save then holds. The games run one after another on the same
 * folder, and the parent opens the save itself while no child runs.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "foundation/data/resources_data.h"
#include "foundation/save/game_datas.h"
#include "platform/base/error.h"
#include "platform/engine/frame.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/random.h"
#include "playtest/commands.h"
#include "playtest/earned.h"

extern char** environ;

namespace tg {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

/// A game that is let live must have ended by then.
constexpr auto kPatience = std::chrono::minutes(5);

/// One run of this program, playing a battle on the save.
class Game {
 public:
  Game(const std::vector<std::string>& arguments, const fs::path& log) {
    int ends[2];
    // Both ends close on exec, so the child keeps just the copy that dup2 makes as its standard
    // output, which doesn't inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) Fail("no pipe for the game's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the writing end too, the pipe could not come to its end when the child
    // is gone.
    close(ends[1]);
    output = ends[0];
    // Read runs until nothing is left, and would otherwise block there while the game is still
    // running.
    fcntl(output, F_SETFL, O_NONBLOCK);
    if (failed) Fail("the game could not be started: {}", std::strerror(failed));
  }

  ~Game() {
    if (pid > 0) Kill();
    close(output);
  }

  /// Reads what the game prints until it ends or `until` comes. Says whether it ended.
  bool RunUntil(WallClock::time_point until) {
    while (pid > 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - WallClock::now());
      if (left.count() <= 0) return false;
      pollfd waiting{output, POLLIN, 0};
      // Waits of at most 10 milliseconds let the exit of a silent game be noticed soon, and
      // reading in between keeps a talkative one from blocking on a full pipe.
      if (poll(&waiting, 1, std::min<int>(left.count(), 10)) > 0) Read();
      Reap(WNOHANG);
    }
    return true;
  }

  void Kill() {
    ::kill(pid, SIGKILL);
    Reap(0);
  }

  /// The last "earned" line that the game printed; nothing before its first frame.
  std::optional<Earned> LastEarned() {
    Read();
    std::optional<Earned> last;
    // Text after the last newline is passed over, since a kill can cut a line in two.
    for (size_t start = 0, end; (end = printed.find('\n', start)) != printed.npos;
         start = end + 1) {
      const std::string_view line = std::string_view(printed).substr(start, end - start);
      if (line.starts_with("earned ")) last = Earned::FromText(line.substr(7));
    }
    return last;
  }

  int status = 0;

 private:
  void Read() {
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) printed.append(buffer, got);
  }

  void Reap(int flags) {
    // With WNOHANG a running child gives 0 and nothing changes. Once it is reaped, pid 0 marks it
    // as gone, so that neither RunUntil nor the destructor goes after it again, and a last Read
    // fetches what it printed before its end.
    if (waitpid(pid, &status, flags) == pid) {
      pid = 0;
      Read();
    }
  }

  pid_t pid = 0;
  int output = -1;
  std::string printed;
};

int DamagedFiles(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".damaged-") != std::string::npos;
  }
  return count;
}

/// Opens the save as the game does at its start, and reads it.
Earned Inspect(const fs::path& folder, int& nextStage) {
  PerRun<Preferences>().Open(folder);
  const Earned earned = Earned::Now();
  // A current stage past the count is held to the last one, which is then played again.
  nextStage = std::min(GameDatas::GetStageCurrent(1), ResourcesData::Instance().StageCount(1));
  EndRun();
  return earned;
}

std::string LastLines(const fs::path& log) {
  std::ifstream stream(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  const size_t first = lines.size() > 5 ? lines.size() - 5 : 0;
  std::string text;
  for (size_t i = first; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

}  // namespace

Report Kills(const Options& options, int kills) {
  fs::path folder = options.save;
  if (folder.empty()) {
    std::string name = fs::temp_directory_path() / "tallowgate-XXXXXX";
    if (!mkdtemp(name.data())) Fail("a temporary folder can't be made");
    folder = name;
  }
  fs::create_directories(folder);
  const fs::path log = folder / "playtest.log";
  RandomStream dice(options.seed);
  std::vector<std::string> failures;
  const auto fail = [&](int round, const std::string& what) {
    failures.push_back(fmt::format("round {}: {}", round, what));
  };

  int nextStage = 1, killed = 0, ended = 0, beforeFirstFrame = 0;
  Earned saved = Inspect(folder, nextStage);
  const int damagedAtStart = DamagedFiles(folder);
  // Every fifth game is let live, so that the save moves on from stage to stage, and how long it
  // takes, from its start-up to its end, is the span in which the next kills fall. The last one is
  // let live too, to show that play goes on.
  constexpr int kLetLiveEvery = 5;
  std::chrono::duration<double> lifetime{};
  for (int round = 1;; ++round) {
    // Rounds 1, 6, 11 and so on run to their end. Round 1 has to, as lifetime is still zero before
    // it, and a share of zero would kill the game at once.
    const bool letLive = round % kLetLiveEvery == 1 || killed >= kills;
    std::vector<std::string> arguments{"playtest", "--trail",
                                       "--save",   folder.string(),
                                       "--seed",   std::to_string(options.seed * 1000 + round)};
    for (const std::string& setting : options.settings) {
      arguments.insert(arguments.end(), {"--set", setting});
    }
    arguments.insert(arguments.end(), {"battle", "--stage", std::to_string(nextStage)});
    Game game(arguments, log);
    const auto start = WallClock::now();
    const auto life = std::chrono::duration_cast<WallClock::duration>(lifetime * dice.Float());
    // A game may end before its moment comes; it then counts as ended, and the loop goes on until
    // enough were really killed.
    const bool finished = game.RunUntil(start + (letLive ? kPatience : life));
    if (letLive && finished) lifetime = WallClock::now() - start;
    const std::optional<Earned> committed = game.LastEarned();
    if (finished) {
      ++ended;
      if (!WIFEXITED(game.status) || WEXITSTATUS(game.status) != 0) {
        fail(round, "the game ended badly:\n" + LastLines(log));
      }
    } else if (letLive) {
      game.Kill();
      fail(round, "the game never ended");
    } else {
      game.Kill();
      ++killed;
      beforeFirstFrame += !committed;
    }

    const Earned now = Inspect(folder, nextStage);
    if (DamagedFiles(folder) != damagedAtStart) {
      fail(round, "the save was found damaged");
      break;
    }
    // The save may be ahead of the last line read, as the game can commit once more before the
    // kill lands, so it need only cover that line.
    if (committed && !now.Covers(*committed)) {
      fail(round, fmt::format("the game had committed {} but the save holds {}",
                              committed->ToText(), now.ToText()));
    }
    if (!now.Covers(saved)) {
      fail(round, fmt::format("the save went back from {} to {}", saved.ToText(), now.ToText()));
    }
    if (letLive && finished && !committed) fail(round, "the game played no frame");
    // After a game's own end there is no such gap, and the two have to agree exactly.
    if (letLive && finished && committed && !(now == *committed)) {
      fail(round, fmt::format("the game ended with {} but the save holds {}", committed->ToText(),
                              now.ToText()));
    }
    saved = now;
    // With 200 kills asked for, the 200th is followed by one more game, which is let live and ends
    // the loop.
    if (failures.size() >= 5 || (letLive && !finished) || (letLive && killed >= kills)) break;
  }

  std::error_code ignored;
  if (options.save.empty()) fs::remove_all(folder, ignored);
  return {{"kills", killed},
          {"seconds_of_a_game", std::round(lifetime.count() * 10) / 10},
          {"before_first_frame", beforeFirstFrame},
          {"ended", ended},
          {"stars", saved.stars},
          {"stages", saved.stages},
          {"crystals", saved.crystals},
          {"failures", failures},
          {"errors", failures.size()}};
}

}  // namespace tg
