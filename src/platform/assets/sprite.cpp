/*
 * Looks up baked art by name and collects the sheets that are to be made ready. The catalogue is
 * parsed once from sprites.txt, and its sprites and drawings point at one another's entries, so it
 * must stay unchanged after loading. The requests for sheets are kept per run instead: Warm and
 * WantWhole add to two separate lists, and the matching Take functions hand a list over and leave
 * it empty.
 */
#include "platform/assets/sprite.h"

#include <deque>
#include <map>
#include <sstream>

#include "platform/assets/value.h"
#include "platform/base/error.h"
#include "platform/base/paths.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

std::istream& operator>>(std::istream& in, Vec2& v) { return in >> v.x >> v.y; }
std::istream& operator>>(std::istream& in, Box& box) { return in >> box.min >> box.max; }

/// The bake's list of sprites, whose format tools/bake/sprite_list.h gives.
struct Catalogue {
  Catalogue() {
    const std::filesystem::path file = BakedFolder() / "sprites.txt";
    if (!std::filesystem::exists(file)) Fail("the art has not been baked; ./play.sh does that");
    std::istringstream in(ReadFile(file));
    for (std::string kind; in >> kind;) {
      if (!ReadLine(kind, in)) Fail("{} is damaged; remove it and build again", file.string());
    }
  }

  // The order of records matters: a sprite belongs to the last sheet before it, and a part needs
  // its sprite listed already. Words are split at whitespace, so a name can't contain a space.
  bool ReadLine(const std::string& kind, std::istream& in) {
    std::string name;
    in >> name;
    if (kind == "sheet") {
      Sheet& sheet = sheets.emplace_back(Sheet{.file = BakedFolder() / name});
      // Hides the parameter of the same name within this block. 0 sets neither flag, 1 sets both,
      // and 2 would set `atlas` alone.
      int kind = 0;
      in >> sheet.pixels.x >> sheet.pixels.y >> kind;
      sheet.atlas = kind != 0;
      sheet.kept = kind == 1;
    } else if (kind == "sprite" && !sheets.empty()) {
      // The pointer stays good while more sheets are added, because a deque doesn't move its
      // elements when it grows at the end. A vector would.
      Sprite& sprite = sprites[name] = {.name = name, .sheet = &sheets.back()};
      in >> sprite.frame >> sprite.quad >> sprite.uvMin >> sprite.uvMax;
      in >> sprite.slice.x >> sprite.slice.y >> sprite.slice.z >> sprite.slice.w;
    } else if (kind == "part") {
      Drawing& drawing = drawings[name];
      drawing.name = name;
      Drawing::Part& part = drawing.parts.emplace_back();
      in >> part.name >> part.joint;
      // Part "arm" of drawing "hero" uses the sprite "hero/arm"; `at` throws if that hasn't been
      // listed.
      part.sprite = &sprites.at(name + "/" + part.name);
    } else {
      return false;
    }
    // A record that is cut short, or has a word where a number belongs, leaves the stream failed.
    return !in.fail();
  }

  std::deque<Sheet> sheets;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, Drawing, std::less<>> drawings;
};

// Lives as long as the process, not the run, so pointers to sprites, drawings and sheets outlast a
// run.
const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

template <class T>
const T* Find(const std::map<std::string, T, std::less<>>& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

/// What is to be warmed, for whatever draws to take.
struct Warming {
  std::vector<const Sheet*> sheets, whole;
};

}  // namespace

const Sprite* FindSprite(std::string_view name) { return Find(TheCatalogue().sprites, name); }

const Drawing* FindDrawing(std::string_view name) { return Find(TheCatalogue().drawings, name); }

const Sprite& GetSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) Fail("there is no sprite '{}'", name);
  return *sprite;
}

std::vector<const Sheet*> AllSheets() {
  std::vector<const Sheet*> all;
  for (const Sheet& sheet : TheCatalogue().sheets) all.push_back(&sheet);
  return all;
}

std::vector<const Sheet*> PicturesIn(std::string_view folder) {
  std::vector<const Sheet*> pictures;
  for (const auto& [name, sprite] : TheCatalogue().sprites) {
    if (!name.starts_with(folder) || sprite.sheet->atlas) continue;
    // Several sprites may lie on one picture, which is listed once, where the first of them by
    // name comes.
    if (std::ranges::find(pictures, sprite.sheet) == pictures.end())
      pictures.push_back(sprite.sheet);
  }
  return pictures;
}

void Warm(const Sheet& sheet) {
  std::vector<const Sheet*>& sheets = PerRun<Warming>().sheets;
  // Repeats are dropped only while the request is waiting; after TakeWarmed the same sheet can be
  // asked for again.
  if (std::ranges::find(sheets, &sheet) == sheets.end()) sheets.push_back(&sheet);
}

void WantWhole(const Sheet& sheet) {
  std::vector<const Sheet*>& sheets = PerRun<Warming>().whole;
  if (std::ranges::find(sheets, &sheet) == sheets.end()) sheets.push_back(&sheet);
}

std::vector<const Sheet*> TakeWantedWhole() { return std::exchange(PerRun<Warming>().whole, {}); }

std::vector<const Sheet*> TakeWarmed() { return std::exchange(PerRun<Warming>().sheets, {}); }

void Read(const Value& value, const Sprite*& sprite) {
  // Cleared first, so that a null value means no sprite and doesn't leave the old one in place.
  sprite = nullptr;
  if (value.IsNull()) return;
  sprite = FindSprite(value.Text());
  if (!sprite) value.Fail("there is no sprite '{}'", value.Text());
}

void Read(const Value& value, const Drawing*& drawing) {
  drawing = nullptr;
  if (value.IsNull()) return;
  drawing = FindDrawing(value.Text());
  if (!drawing) value.Fail("there is no drawing in parts named '{}'", value.Text());
}

}  // namespace tg
