#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/assets/sprite.h"
#include "platform/render/painter.h"

namespace tg {

/// A drawing fitted to a rig. A part named "bone[_piece][--alternative]" moves with that bone; an
/// alternative takes the plain part's place when a clip shows it or it is the skin.
class Figure {
 public:
  /// Fits each pair once a run. Reports, at `where`, a part that belongs to no bone.
  static const Figure& Of(const Rig& rig, const Drawing& drawing, const Value& where);

  const Rig& GetRig() const { return *rig; }
  const Drawing& GetDrawing() const { return *drawing; }
  /// Around the set-up pose, in art units.
  const Box& Bounds() const { return bounds; }
  bool HasAlternative(std::string_view name) const;

  /// Takes a point of the drawing to where it is when it moves with a bone.
  Affine Placement(const Pose& pose, int bone) const;
  /// `placement` takes art units to the painter's space.
  void Draw(Painter& painter, const Pose& pose, std::string_view skin, const Affine& placement,
            const Look& look) const;

 private:
  struct Piece {
    const Drawing::Part* part;
    int bone;
    std::string_view slot, alternative;
    std::vector<std::string_view> alternatives;  ///< All those of its slot.
  };

  Figure(const Rig& rig, const Drawing& drawing, const Value& where);

  Affine InParent(const Pose& pose, int bone) const;

  const Rig* rig;
  const Drawing* drawing;
  std::vector<Vec2> joints;
  std::vector<Piece> pieces;
  Box bounds;
};

}  // namespace tg
