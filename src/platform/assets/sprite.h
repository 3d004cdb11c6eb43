#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace tg {

class Texture;
class Value;

/// Drawings and the interface are measured in art units, this many to one unit of the world.
inline constexpr float kArtUnits = 100;

/// A baked image file: a page of an atlas, or one large picture. Its colours are premultiplied.
struct Sheet {
  std::filesystem::path file;
  glm::ivec2 pixels{0};
  bool atlas = false;  ///< A page of many sprites, not one large picture.
  bool kept = false;   ///< It stays loaded, as most atlas pages do; the rest go with their scene.

  /// Whether it is a battle's ground, the one kind of picture without transparency.
  bool IsGround() const { return !atlas && file.extension() == ".jpg"; }
};

/// One picture. Its boxes are in art units around its pivot, with y upward.
struct Sprite {
  std::string name;
  const Sheet* sheet = nullptr;
  const Texture* texture = nullptr;  ///< In place of a sheet, for a picture made at run time.
  Box frame;                         ///< The whole canvas that it was drawn on.
  Box quad;                          ///< The part of the frame that is not empty.
  Vec2 uvMin{0, 1}, uvMax{1, 0};     ///< Where `quad.min` and `quad.max` lie on the sheet.
  glm::vec4 slice{0};  ///< The left, bottom, right and top borders that don't stretch.
};

/// A drawing in parts for a rig to move, back to front. A part's pivot is its joint.
struct Drawing {
  struct Part {
    std::string name;
    const Sprite* sprite = nullptr;
    Vec2 joint{0};  ///< In art units from the drawing's origin.
  };

  std::string name;
  std::vector<Part> parts;
};

/// The baked art by name, as in "ui/button_gold". Null when there is none of that name.
const Sprite* FindSprite(std::string_view name);
const Drawing* FindDrawing(std::string_view name);

/// The sprite that the code relies on; its absence is an error.
const Sprite& GetSprite(std::string_view name);

std::vector<const Sheet*> AllSheets();
/// The large pictures, outside the atlases, whose sprites' names begin with `folder`, as in
/// "title/".
std::vector<const Sheet*> PicturesIn(std::string_view folder);

/// Asks for a sheet to be made ready ahead of its first drawing, because a scene will soon want it.
/// What is drawn is the same either way; without a window it does nothing.
void Warm(const Sheet& sheet);
/// The sheets asked for since the last call, in the order asked.
std::vector<const Sheet*> TakeWarmed();
/// Asks for a sheet to be kept whole from now on, smaller copies and all, because the scene that is
/// being made will draw it large: so it is made whole under its curtain, not when first drawn so.
void WantWhole(const Sheet& sheet);
/// The sheets so asked for since the last call.
std::vector<const Sheet*> TakeWantedWhole();

void Read(const Value& value, const Sprite*& sprite);
void Read(const Value& value, const Drawing*& drawing);

}  // namespace tg
