/*
 * Builds the list of sounds from a baked index and turns keys in content into pointers into that
 * list.
 */
#include "foundation/audio/audio_pack_clip.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/assets/value.h"
#include "platform/base/paths.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

struct BakedPacks {
  BakedPacks() {
    const std::filesystem::path folder = BakedFolder() / "sound";
    std::istringstream index(ReadFile(folder / "index.tsv"));
    // Fields are split at any whitespace, so a name cannot contain a space, and `loop` must be 0
    // or 1. The first row that does not parse ends the list.
    for (AudioPackClip pack; index >> pack.name >> pack.audioClip.length >> pack.loop;) {
      pack.audioClip.file = folder / (pack.name + ".ogg");
      packs.push_back(pack);
    }
  }

  std::vector<AudioPackClip> packs;
};

}  // namespace

std::span<const AudioPackClip> AudioPackClip::All() { return PerRun<BakedPacks>().packs; }

void Read(const Value& value, const AudioPackClip*& pack) {
  const std::span<const AudioPackClip> packs = AudioPackClip::All();
  const auto found = std::find_if(packs.begin(), packs.end(),
                                  [&key = value.Text()](const auto& p) { return p.name == key; });
  if (found == packs.end()) value.Fail("there is no sound '{}'", value.Text());
  // Points into the shared list itself, so the list must not grow or move afterwards.
  pack = &*found;
}

}  // namespace tg
