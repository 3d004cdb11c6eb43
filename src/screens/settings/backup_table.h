#pragma once

#include <string>

#include "foundation/ui/board_uis.h"

namespace tg {

class Text;

/// The backup panel: where backups go, when the last was made, and the two buttons.
class BackupTable : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { NoticeSetup(lastBackup); }
  void OnStart() override;

  void Backup();
  void Recover();

 private:
  void NoticeSetup(std::string date);

  Handle<Text> noticeText;
  Handle<Object> onDevice, onServer;
  std::string lastBackup = "---";
};

}  // namespace tg
