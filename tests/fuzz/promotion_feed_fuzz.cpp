// The feed of our other games, as any server may send it.

#include "fuzz_support.h"
#include "services/promotion/kestrum.h"

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto feed = Kestrum::ReadFeed(fuzz::AsText(data, size));
  if (!feed) return 0;
  std::size_t letters = 0;
  for (const ConfigStruct& game : feed->games) {
    letters += game.title.size() + game.urlIcon.size() + game.urlAndroid.size();
  }
  return letters == SIZE_MAX;
}
