/*
 * Puts the saved preferences through restarts, kills, damaged files, full disks and a second game,
 * and checks what the next start reads. Each Preferences object stands for one run of the game:
 * Open takes hold of the folder, Commit writes what was set, and its destruction lets go. That is
 * why the tests confine them to scopes before reading with Saved. Nearly all of them compare whole
 * value maps, so a stray or missing key fails as well.
 */
#include "platform/prefs/preferences.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/base/paths.h"
#include "platform/base/temp_folder.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes a file read-only, or writable again. The superuser writes whatever its mode says, so for
/// it the file system's immutable flag is set, where there is one. Says whether it could.
bool SetReadOnly(const fs::path& file, bool readOnly) {
  using enum fs::perms;
  // An immutable file's mode can't change either.
  if (readOnly) fs::permissions(file, owner_read | group_read | others_read);
  bool done = true;
  // For other users the mode alone is enough, and `done` stays true.
  if (geteuid() == 0) {
    const int descriptor = open(file.c_str(), O_RDONLY);
    int flags = 0;
    // The present flags are read first so that just the immutable bit changes and the rest are
    // written back as they were.
    done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
  }
  // Comes last, as the mode can't be changed while the file is still immutable.
  if (!readOnly) fs::permissions(file, owner_read | owner_write);
  return done;
}

class PreferencesTest : public GameTest {
 protected:
  /// One start of the game that changes a number and ends.
  void PlayOnce(int gems) {
    // Gone when the method returns, which frees the save for the next start.
    Preferences prefs;
    prefs.Open(folder.Path());
    prefs.SetInt("gems", gems);
    prefs.Commit();
  }

  // Reads through a full start, not a bare look at the file: a damaged save is set aside and
  // logged here.
  Preferences::Values Saved() {
    Preferences prefs;
    prefs.Open(folder.Path());
    return prefs.All();
  }

  static Preferences::Values Gems(int count) { return {{"gems", std::int64_t{count}}}; }

  // Must stay above `save`, which is built from it.
  TempFolder folder;
  const fs::path save = folder.Path() / "prefs.sqlite";
};

TEST_F(PreferencesTest, AFrameSavesEveryKindOfValueAndEveryRemoval) {
  PlayOnce(1);
  Preferences& prefs = PerRun<Preferences>();
  prefs.Open(folder.Path());
  // Seven bytes: the ë takes two in UTF-8, and the zero byte and the quote would each upset code
  // that treats the text as a C string or pastes it into SQL.
  const std::string name("Zoë\0'x", 7);
  prefs.DeleteAll();
  prefs.SetString("name", name);
  prefs.SetString("digits", "007");
  prefs.SetInt("count", -7);
  prefs.SetFloat("whole", 2);
  prefs.SetInt("gone", 1);
  prefs.DeleteKey("gone");
  // Ends a frame, which saves the run's preferences without a call to Commit.
  Step();
  prefs.SetInt("unfinished", 1);

  // Opening again reads what is on disk, so "unfinished", set after the frame was saved, must be
  // gone.
  prefs.Open(folder.Path());
  const Preferences::Values expected{
      {"name", name}, {"digits", "007"}, {"count", std::int64_t{-7}}, {"whole", 2.0}};
  EXPECT_EQ(prefs.All(), expected);
  // Text that looks like a number stays text: it isn't turned into 7.
  EXPECT_EQ(prefs.GetInt("digits"), std::nullopt);
}

TEST_F(PreferencesTest, AKilledProcessLeavesEachFrameWholeOrAbsent) {
  constexpr int kKeys = 40, kKills = 12, kFramesBeforeKill = 5;
  const auto writeFramesForever = [&](int progress) {
    Preferences prefs;
    prefs.Open(folder.Path());
    // Carries on from the saved frame, so numbers grow over all the rounds.
    for (int frame = prefs.GetInt("frame").value_or(0) + 1;; ++frame) {
      prefs.SetInt("frame", frame);
      // Long values, so that one frame spans many pages of the file.
      for (int key = 0; key < kKeys; ++key) {
        prefs.SetString(std::to_string(key), fmt::format("{:<2000}", frame));
      }
      prefs.Commit();
      // Sent after Commit has returned, so each mark the parent reads stands for a frame that must
      // survive the kill.
      if (write(progress, ".", 1) != 1) return;
    }
  };

  std::int64_t lastFrame = 0;
  for (int round = 0; round < kKills; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(progress[0]);
      // An error must not escape into the child's copy of the test run. _exit then ends the child
      // without running the exit handlers it inherited.
      ErrorOf([&] { writeFramesForever(progress[1]); });
      _exit(1);
    }
    // With the parent's copy of the writing end closed, read returns 0 if the child dies early,
    // where it would otherwise block forever.
    close(progress[1]);
    char mark = 0;
    for (int i = 0; i < kFramesBeforeKill; ++i) EXPECT_EQ(read(progress[0], &mark, 1), 1);
    // The delay grows from 0 to 4070 microseconds over the rounds, so the kills fall at different
    // moments of a frame's write.
    usleep(round * 370);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, as it holds the save until then.
    waitpid(writer, nullptr, 0);
    close(progress[0]);

    const Preferences::Values saved = Saved();
    const auto frame = std::get<std::int64_t>(saved.at("frame"));
    EXPECT_GE(frame, lastFrame + kFramesBeforeKill);
    for (int key = 0; key < kKeys; ++key) {
      // stoi stops at the padding. One key with another number would mean that parts of two frames
      // were mixed.
      ASSERT_EQ(std::stoi(std::get<std::string>(saved.at(std::to_string(key)))), frame);
    }
    lastFrame = frame;
  }
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastStartsCopyTakesItsPlace) {
  PlayOnce(1);
  const std::string sound = ReadFile(save);
  // Garbage, an empty file, one cut in half, and one whose first 4096 bytes are good and the rest
  // is not.
  const std::string damages[] = {"this is no database", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
  // This start finds 1 in the save and copies it before changing it to 2. Recovery therefore gives
  // 1, and goes on doing so for each later damage.
  PlayOnce(2);
  int number = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(++number);
    std::ofstream(save, std::ios::binary) << damage;
    EXPECT_EQ(Saved(), Gems(1));
    // Each damaged file gets the next number and keeps its bytes; earlier ones aren't overwritten.
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", save.string(), number)), damage);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("damaged")));
  }
}

TEST_F(PreferencesTest, WithTheCopyDamagedTooTheGameStartsAfreshAndKeepsBoth) {
  std::ofstream(save) << "torn";
  std::ofstream(folder.Path() / "prefs.good.sqlite") << "torn too";
  PlayOnce(3);
  EXPECT_EQ(Saved(), Gems(3));
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged-1"), "torn");
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.good.sqlite.damaged-1"), "torn too");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndRetried) {
  {
    Preferences prefs;
    prefs.Open(folder.Path());
    prefs.SetInt("gems", 5);
    {
      const FullDisk full;
      // The first failure is logged and the second, of the same trouble, is not. The value stays
      // pending, so the Commit after the disk has room again writes it without another SetInt.
      prefs.Commit();
      prefs.Commit();
    }
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("could not be saved")));
    prefs.Commit();
  }
  EXPECT_EQ(Saved(), Gems(5));
}

TEST_F(PreferencesTest, AGameThatCannotWriteItsSaveSaysSoAndSpoilsNothing) {
  struct Case {
    const char* trouble;
    std::function<bool()> begin;
    std::function<void()> end;
    /// What the game says: empty if it doesn't start, else what it logs as it plays on.
    std::string failure;
    std::vector<std::string> log;
  };
  std::optional<FullDisk> full;
  const Case cases[] = {
      // The journal can't be set up then, so the game can't start.
      {"a full disk",
       [&] { return full.emplace(), true; },
       [&] { full.reset(); },
       "can't be opened: disk I/O error",
       {}},
      {"a read-only save",
       [&] { return SetReadOnly(save, true); },
       [&] { SetReadOnly(save, false); },
       "",
       {"could not be saved"}},
  };
  for (const Case& trouble : cases) {
    SCOPED_TRACE(trouble.trouble);
    PlayOnce(1);
    // Begins after PlayOnce, which needs a working disk to put down the value that must survive.
    if (!trouble.begin()) GTEST_SKIP() << "this file system can't keep the superuser from writing";
    // Ends up empty if nothing is thrown. A read-only save must get that far and complain just in
    // the log, while a full disk already stops Open.
    std::string failure = ErrorOf([&] {
      Preferences prefs;
      prefs.Open(folder.Path());
      EXPECT_EQ(prefs.All(), Gems(1));
      prefs.SetInt("gems", 2);
      prefs.Commit();
    });
    // The trouble must be over before Saved, which opens the save itself.
    trouble.end();
    if (trouble.failure.empty()) {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_THAT(failure, testing::AllOf(HasSubstr(save.string()), HasSubstr(trouble.failure)));
    }
    std::vector<testing::Matcher<std::string>> expected;
    expected.reserve(trouble.log.size());
    for (const std::string& line : trouble.log) expected.push_back(HasSubstr(line));
    EXPECT_THAT(TakeLog(), testing::ElementsAreArray(expected));
    // The 2 was not saved and the 1 is intact. Trouble with the disk must not be taken for damage
    // either, so nothing is set aside.
    EXPECT_EQ(Saved(), Gems(1));
    EXPECT_FALSE(fs::exists(save.string() + ".damaged-1"));
  }
}

TEST_F(PreferencesTest, ASecondGameIsTurnedAwayUntilTheFirstEnds) {
  {
    Preferences first;
    first.Open(folder.Path());
    // The refusal comes although both are in one process, and the first must still be able to save
    // afterwards.
    EXPECT_THAT(ErrorOf([&] { PlayOnce(9); }), HasSubstr("already running"));
    first.SetInt("gems", 4);
    first.Commit();
  }
  EXPECT_EQ(Saved(), Gems(4));
}

}  // namespace
}  // namespace tg
