/*
 * Connects the backup panel to GameCloud, whose answers arrive through callbacks and end in a
 * notice, a new date on the label or a reload of the game.
 */
#include "screens/settings/backup_table.h"

#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/loading_manager.h"
#include "platform/ui/text.h"
#include "services/backup/game_cloud.h"

namespace tg {
namespace {

void PopResult(std::string_view key, bool success) {
  // The outcome is written into the key before the lookup, so success and failure each need their
  // own entry in the language texts.
  GameLayout::Instance()->PopNotice(ToLanguage(Format(key, success)));
}

}  // namespace

void BackupTable::Describe(Fields& fields) {
  fields.Required("noticeText", noticeText);
  fields.Required("onDevice", onDevice);
  fields.Required("onServer", onServer);
  fields.Action("Backup", this, &BackupTable::Backup);
  fields.Action("Recover", this, &BackupTable::Recover);
}

void BackupTable::OnStart() {
  onDevice->SetActive(GameCloud::IsOnDevice());
  onServer->SetActive(!GameCloud::IsOnDevice());
  // The answer may come after the panel is gone, so the callback holds a handle and checks it.
  GameCloud::GetLastBackup([self = Handle<BackupTable>(this)](DateTime time) {
    if (self) self->NoticeSetup(time.ToShortDate());
  });
}

void BackupTable::Backup() {
  GameCloud::Backup([](bool success) { PopResult("notice_backup_{0}", success); });
}

void BackupTable::Recover() {
  GameCloud::Recover([](bool success) {
    PopResult("notice_recover_{0}", success);
    // Only a successful recovery reloads; after a failure the game goes on as it was.
    if (success) LoadingManager::Reload();
  });
}

void BackupTable::NoticeSetup(std::string date) {
  // Kept so that OnEnable can show the date again without asking GameCloud.
  lastBackup = std::move(date);
  noticeText->SetText(Format("{0}: {1}", ToLanguage("last_backup"), lastBackup));
}

}  // namespace tg
