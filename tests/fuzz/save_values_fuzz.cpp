// Saved values as they come back from the preferences store: any key may hold any kind of value,
// scrambled or plain, and every reader of the progress must take it.

#include <fuzzer/FuzzedDataProvider.h>

#include "foundation/save/encoding_data.h"
#include "fuzz_support.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"

using namespace tg;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::CrashOnLoggedError();
  fuzz::ProgressKeys();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Preferences& store = PerRun<Preferences>();
  store.DeleteAll();
  const auto& keys = fuzz::ProgressKeys();
  while (input.remaining_bytes() > 0) {
    const std::string& key = keys[input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
    const std::string scrambledKey = EncodingData::Encode(key);
    switch (input.ConsumeIntegralInRange(0, 4)) {
      case 0:
        store.SetString(scrambledKey, input.ConsumeRandomLengthString(12));
        break;
      case 1:
        store.SetString(scrambledKey, EncodingData::Encode(input.ConsumeFloatingPoint<float>()));
        break;
      case 2:
        store.SetString(key, input.ConsumeRandomLengthString(4096));
        break;
      case 3:
        store.SetInt(key, input.ConsumeIntegral<int>());
        break;
      default:
        store.SetFloat(key, input.ConsumeFloatingPoint<float>());
    }
  }
  fuzz::ReadAllProgress();
  store.Commit();
  return 0;
}
