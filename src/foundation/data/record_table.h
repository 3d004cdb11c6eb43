#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.h"

namespace tg {

/// Runs `step`, and notes the fault if it fails.
inline void NoteFault(std::vector<std::string>& faults, const std::function<void()>& step) {
  try {
    step();
  } catch (const Error& error) {
    faults.emplace_back(error.what());
  }
}

/// The records of one kind, with what went wrong in reading them. A record's key is its identity in
/// words, as in "TowerID archer", so that it also serves in messages.
template <class T>
struct RecordTable {
  /// Makes a blank record of the right class for what is written in a file.
  using Maker = std::function<std::unique_ptr<T>(const Value& value, const std::string& file)>;

  /// Reads every file of a folder, each one record or a list of them.
  void ReadFolder(std::string_view folder, const Maker& make, auto keyOf) {
    for (const std::string& file : ListContent(folder)) {
      NoteFault(faults, [&] {
        for (const Value& value : Value(LoadContent(file)).OneOrMany()) {
          NoteFault(faults, [&] {
            std::unique_ptr<T> record = make(value, file);
            record->name = file.substr(file.rfind('/') + 1);
            record->where = value.Where();
            Read(value, *record);
            const std::string key = keyOf(*record);
            Add(key, value.Where(), std::move(record));
          });
        }
      });
    }
  }

  void Add(const std::string& key, const std::string& where, std::unique_ptr<T> record) {
    const auto [entry, isNew] = byKey.try_emplace(key, Entry{std::move(record), where});
    if (!isNew) Fail("{}: {} is already defined at {}", where, key, entry->second.where);
    list.push_back(entry->second.record.get());
  }

  /// Ties stay in the order of the files.
  void SortBy(auto rankOf) {
    std::ranges::stable_sort(list, {}, [&](const T* record) { return rankOf(*record); });
  }

  void SortNaturally() {
    std::ranges::stable_sort(list,
                             [](const T* a, const T* b) { return std::is_lt(a->CompareTo(*b)); });
  }

  /// The game never plays on with a table that has a fault.
  const RecordTable& Sound() const {
    if (!faults.empty()) Fail("{}", faults.front());
    return *this;
  }

  bool Has(const std::string& key) const { return byKey.contains(key); }

  const T& Get(const std::string& key) const {
    const auto found = byKey.find(key);
    if (found == byKey.end()) Fail("there is no record of {}", key);
    return *found->second.record;
  }

  struct Entry {
    std::unique_ptr<T> record;
    std::string where;
  };

  std::vector<const T*> list;
  std::map<std::string, Entry> byKey;
  std::vector<std::string> faults;
};

}  // namespace tg
