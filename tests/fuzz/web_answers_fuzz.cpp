// Answers from the web: the translation service's, and the date that a server gives the clock.

#include "foundation/time/date_time.h"
#include "foundation/web/translator.h"
#include "fuzz_support.h"

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Translator::ReadAnswer(text);
  if (const auto time = DateTime::ParseHttp(text)) time->ToIso();
  if (const auto time = DateTime::ParseIso(text)) time->ToIso();
  return 0;
}
