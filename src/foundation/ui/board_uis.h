#pragma once

#include <string_view>
#include <vector>

#include "foundation/util/singleton.h"

namespace tg {

class IBoard {
 public:
  virtual void OnClose() {}
  virtual void OnBegin() {}

 protected:
  ~IBoard() = default;
};

/// The scene's stack of full-screen boards, which are its children that have an `IBoard`. Only the
/// top one shows.
class Board_UIs : public Singleton<Board_UIs> {
 public:
  void Describe(Fields& fields) override;

  Object& GetBoard(std::string_view boardName) const;

  bool IsBoardOpening() const { return !boardsActive.empty(); }
  bool IsBoardOpening(const Object& board) const {
    return std::ranges::count(boardsActive, &board) > 0;
  }
  bool IsBoardOpening(std::string_view boardName) const;

  /// Null if there is no such board.
  Object* OpenAndReturnBoard(std::string_view boardName);
  void OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }
  void OpenBoard(const Object& board) { OpenBoard(board.Name()); }
  void CloseBoard(std::string_view boardName);
  void CloseBoard(const Object& board) { CloseBoard(board.Name()); }

 private:
  Object* Find(std::string_view boardName) const;

  std::vector<Handle<Object>> boardsActive;
};

/// When its board closes, a spark flies from it to where the player should look next.
class BoardHint : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override { fields.Required("posHint", posHint); }
  void OnClose() override;

 private:
  Handle<Object> posHint;
};

}  // namespace tg
