// Saved values as they come back from the preferences store: any key may hold any kind of value,
// scrambled or plain, and every reader of the progress must take it.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "foundation/save/encoding_data.h"
#include "fuzz_support.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Preferences& store = PerRun<Preferences>();
  store.DeleteAll();
  const auto& keys = fuzz::ProgressKeys();
  // A line to a value: a letter that picks the key, one that says how it is stored, and the value.
  std::string_view text = fuzz::AsText(data, size);
  while (text.size() >= 2) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.size() < 2) continue;
    const std::string& key = keys[static_cast<std::uint8_t>(line[0]) % keys.size()];
    const std::string value(line.substr(2));
    FuzzedDataProvider bytes(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    switch (static_cast<std::uint8_t>(line[1]) % 5) {
      case 0:
        store.SetString(EncodingData::Encode(key), value);
        break;
      case 1:
        store.SetString(EncodingData::Encode(key),
                        EncodingData::Encode(bytes.ConsumeFloatingPoint<float>()));
        break;
      case 2:
        store.SetString(key, value);
        break;
      case 3:
        store.SetInt(key, bytes.ConsumeIntegral<int>());
        break;
      default:
        store.SetFloat(key, bytes.ConsumeFloatingPoint<float>());
    }
  }
  fuzz::ReadAllProgress();
  store.Commit();
  return 0;
}
