#pragma once

#include <string>
#include <vector>

namespace tg {

class RecordTables;

/// What is wrong with the records, alone and together: a line each, with the file.
std::vector<std::string> CheckRecords(RecordTables& tables);

}  // namespace tg
