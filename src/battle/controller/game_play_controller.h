#pragma once

#include <functional>
#include <string_view>

#include "foundation/util/singleton.h"

namespace tg {

/// Declares the end of the battle and pays it out, and pauses the battle for its boards.
class GamePlay_Controller : public Singleton<GamePlay_Controller> {
 public:
  /// From then on nothing attacks or walks, and gold and lives stay as they are.
  static bool HasEnded() {
    const GamePlay_Controller* controller = Instance();
    return controller && controller->endGame;
  }

  void Describe(Fields& fields) override;
  void OnStart() override { music = StartRoutine(IESound()); }

  /// Only the first call counts.
  void EndGame(bool victory, bool delay);

  /// Opens a board, and stops game time and the looping sounds until the last board is closed.
  void OpenBoard(std::string_view name);
  void CloseBoard(std::string_view name);
  /// Opens a board and stops game time, but not the sounds.
  template <class T>
  T& GetBoard(std::string_view name) {
    return *OpenAndPause(name).Require<T>();
  }

  bool endGame = false;

 private:
  Object& OpenAndPause(std::string_view name);
  Routine IESound();
  Routine IEEndGame(bool victory, bool delay);
  void Win();
  /// Credits the heroes and shows it; `next` is where the player has chosen to go afterwards.
  void GiveExperience(std::function<void()> next);

  RoutineHandle music;  ///< The battle's tracks, one after another, until its end.
};

/// Names the canvas that battle texts and pop-ups go under.
class GamePlay_UIManager : public Singleton<GamePlay_UIManager> {
 public:
  void Describe(Fields& fields) override { fields.Required("uiCanvas", uiCanvas); }

  Handle<Object> uiCanvas;
};

}  // namespace tg
