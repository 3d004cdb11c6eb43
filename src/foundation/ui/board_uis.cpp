/*
 * Opens and closes boards found among the owner's children, and keeps the open ones in a stack
 * with the top one last. Opening a board hides the one that was on top; closing one shows the
 * board that is then last.
 */
#include "foundation/ui/board_uis.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/game_layout.h"
#include "platform/base/log.h"

namespace tg {
namespace {

// The board is already inactive when its parts hear OnClose.
void Hide(Object& board) {
  board.SetActive(false);
  board.ForEach<IBoard>([](IBoard& part) { part.OnClose(); });
}

}  // namespace

void Board_UIs::Describe(Fields& fields) {
  fields.Action<Handle<Object>>("OpenBoard", [this](Object* board) { OpenBoard(*board); });
  fields.Action<Handle<Object>>("CloseBoard", [this](Object* board) { CloseBoard(*board); });
}

// An unknown name is a failure here, while IsBoardOpening answers false and OpenAndReturnBoard
// logs it and returns null.
Object& Board_UIs::GetBoard(std::string_view boardName) const {
  Object* board = Find(boardName);
  if (!board) Fail("there is no board '{}'", boardName);
  return *board;
}

bool Board_UIs::IsBoardOpening(std::string_view boardName) const {
  const Object* board = Find(boardName);
  return board && IsBoardOpening(*board);
}

Object* Board_UIs::OpenAndReturnBoard(std::string_view boardName) {
  Object* board = Find(boardName);
  if (!board) {
    Log::Error("{} is not exits.", boardName);
    return nullptr;
  }
  board->SetActive(true);
  board->ForEach<IBoard>([](IBoard& part) { part.OnBegin(); });
  // Taking the board out first avoids a second entry and keeps it from being hidden as the old
  // top. With A and B open, opening A again leaves B, A.
  std::erase(boardsActive, board);
  if (!boardsActive.empty()) Hide(*boardsActive.back());
  boardsActive.emplace_back(board);
  return board;
}

void Board_UIs::CloseBoard(std::string_view boardName) {
  Object* board = Find(boardName);
  if (!board || !IsBoardOpening(*board)) return;
  AudioManager::PlaySoundStatic("board_close");
  Hide(*board);
  std::erase(boardsActive, board);
  if (boardsActive.empty()) return;
  Object& top = *boardsActive.back();
  top.SetActive(true);
  // OnBegin can thus run more than once for a board that stays in the stack.
  top.Get<IBoard>()->OnBegin();
}

Object* Board_UIs::Find(std::string_view boardName) const {
  for (const auto& child : Owner().Children()) {
    if (child->Name() == boardName && child->Get<IBoard>()) return child.get();
  }
  return nullptr;
}

void BoardHint::OnClose() { GameLayout::Instance()->Hint(Owner(), *posHint); }

}  // namespace tg
