/*
 * Starts a run in an empty scene for each test, moves it on frame by frame, and collects its log,
 * whose errors are judged when the test ends.
 */
#include "support/game_test.h"

#include <cmath>

#include "app/start_up.h"
#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/engine/frame.h"
#include "platform/scene/template.h"

namespace tg {

GameTest::GameTest() {
  // Comes before `StartUp`, whose errors count too: only `log` is cleared afterwards.
  Log::Redirect([this](Log::Level level, const std::string& line) {
    log.push_back(line);
    if (level == Log::Level::error) errors.push_back(line);
  });
  OverrideContent("scenes/Empty", "{}");
  StartUp("Empty");
  log.clear();
}

GameTest::~GameTest() {
  // Errors logged while the run ends still count.
  EndRun();
  EXPECT_THAT(errors, testing::IsEmpty());
}

Object& GameTest::Spawn(const std::string& yaml, Object* parent) {
  return Template::FromNode(Node::Parse(yaml, "test.yaml"), "Test").Instantiate(parent);
}

void GameTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame(kFrameSeconds);
}

// Rounds, so that a division falling just short doesn't lose a frame.
void GameTest::Wait(double seconds) { Step(std::lround(seconds / kFrameSeconds)); }

bool GameTest::WaitUntil(const std::function<bool()>& holds, double seconds) {
  // Runs no frame if it holds already.
  for (double left = seconds; left > 0 && !holds(); left -= kFrameSeconds) Step();
  return holds();
}

std::string GameTest::ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

std::vector<std::string> GameTest::TakeLog() {
  errors.clear();
  return std::exchange(log, {});
}

}  // namespace tg
