// A backup record as it comes from the server. One that is accepted replaces the save, which the
// game must then be able to read, and back up again.

#include "foundation/web/json_parse.h"
#include "fuzz_support.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"
#include "services/backup/backup_struct.h"

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto record = JsonParse::FromJson<BackupStruct>(fuzz::AsText(data, size));
  if (!record) return 0;
  record->ForceData();
  fuzz::ReadAllProgress();
  JsonParse::ToJson(BackupStruct::Builder());
  PerRun<Preferences>().Commit();
  return 0;
}
