// Text with markup, as a translation or a feed may bring it to a label, and the placeholders that
// are filled into a text.

#include "foundation/localisation/format.h"
#include "fuzz_support.h"
#include "platform/ui/rich_text.h"

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  ParseText(text, true);
  ParseText(text, false);
  PlaceholdersOf(text);
  Format(text, 7, "two");
  return 0;
}
