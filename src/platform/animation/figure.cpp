/*
 * Fits the parts of a drawing to the bones of a rig, and paints them in a pose. The constructor
 * does the matching by name once, and fills the pieces and one joint per bone. Draw then works
 * down from the root, combining each bone's own movement from InParent with its parent's, before
 * it picks and paints the pieces. Placement gives the same movement for a single bone, without the
 * caller's placement.
 */
#include "platform/animation/figure.h"

#include <algorithm>
#include <map>

#include "platform/base/per_run.h"

namespace tg {
namespace {

constexpr std::string_view kAlternativeMark = "--";

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

// The key is the pair of addresses. The reference stays good as more figures are added, since a
// std::map doesn't move its elements.
const Figure& Figure::Of(const Rig& rig, const Drawing& drawing, const Value& where) {
  auto& figures = PerRun<std::map<std::pair<const Rig*, const Drawing*>, Figure>>();
  const std::pair key(&rig, &drawing);
  if (!figures.contains(key)) figures.emplace(key, Figure(rig, drawing, where));
  return figures.at(key);
}

Figure::Figure(const Rig& rig, const Drawing& drawing, const Value& where)
    : rig(&rig), drawing(&drawing) {
  for (const Drawing::Part& part : drawing.parts) {
    const std::string_view name = part.name;
    // "arm_upper--fist" has the slot "arm_upper", the bone "arm" and the alternative "fist". The
    // views point into the drawing's part names, so the drawing must outlive the figure.
    const size_t mark = name.find(kAlternativeMark);
    const std::string_view slot = name.substr(0, mark);
    const int bone = rig.FindBone(slot.substr(0, slot.find('_')));
    if (bone < 0) where.Fail("the rig has no bone for the part '{}' of {}", name, drawing.name);
    pieces.push_back(
        {&part, bone, slot, mark == name.npos ? "" : name.substr(mark + kAlternativeMark.size())});
    bounds.min = glm::min(bounds.min, part.joint + part.sprite->quad.min);
    bounds.max = glm::max(bounds.max, part.joint + part.sprite->quad.max);
  }
  for (Piece& piece : pieces) {
    for (const Piece& other : pieces) {
      if (other.slot != piece.slot || other.alternative.empty()) continue;
      piece.alternatives.push_back(other.alternative);
    }
  }
  // A bone's joint comes from the part whose slot is exactly its name; without one it shares its
  // parent's. Parents come first, so theirs is already in the list.
  for (const Rig::Bone& bone : rig.Bones()) {
    const auto own = std::ranges::find(pieces, bone.name, &Piece::slot);
    const Vec2 inherited = joints.empty() ? Vec2(0) : joints[bone.parent];
    joints.push_back(own == pieces.end() ? inherited : own->part->joint);
  }
}

bool Figure::HasAlternative(std::string_view name) const {
  return std::ranges::find(pieces, name, &Piece::alternative) != pieces.end();
}

Affine Figure::InParent(const Pose& pose, int bone) const {
  using enum Property;
  const Pose::Bone& posed = pose.bones[bone];
  const Vec2 joint = joints[bone];
  // A drop is a share of the joint's height: 0.5 takes 40 off a joint at 80.
  const Vec2 moved = joint + Vec2(posed[x], posed[y] - posed[drop] * joint.y);
  Affine placement = Affine::From(moved, posed[turn], {posed[scaleX], posed[scaleY]});
  // Makes the bone turn and scale about its joint rather than about the drawing's origin.
  placement.origin -= placement.Direction(joint);
  return placement;
}

Affine Figure::Placement(const Pose& pose, int bone) const {
  const Affine own = InParent(pose, bone);
  return bone == 0 ? own : Placement(pose, rig->Bones()[bone].parent) * own;
}

void Figure::Draw(Painter& painter, const Pose& pose, std::string_view skin,
                  const Affine& placement, const Look& look) const {
  std::array<Affine, kMostBones> placements;
  std::array<float, kMostBones> alphas;
  // The root is its own parent, so its turn of the loop reads the caller's placement and alpha
  // here, then writes its own over them.
  placements[0] = placement;
  alphas[0] = look.color.a;
  for (int bone = 0; bone < std::ssize(joints); ++bone) {
    const int parent = rig->Bones()[bone].parent;
    placements[bone] = placements[parent] * InParent(pose, bone);
    // Alpha passes down: 0.5 on a parent and 0.5 on its child give 0.25. A curve may leave 0 to 1,
    // as Ease::back does, hence the clamp.
    alphas[bone] = alphas[parent] * std::clamp(pose.bones[bone][Property::alpha], 0.f, 1.f);
  }
  Look faded = look;
  for (const Piece& piece : pieces) {
    const std::string* shown = pose.bones[piece.bone].shown;
    // A slot without the skin falls back to its plain part. What a clip shows goes before the
    // skin, but only in slots that have it.
    std::string_view wanted = Contains(piece.alternatives, skin) ? skin : "";
    if (shown && Contains(piece.alternatives, *shown)) wanted = *shown;
    faded.color.a = alphas[piece.bone];
    if (piece.alternative != wanted || faded.color.a <= 0) continue;
    Affine place = placements[piece.bone];
    place.origin = place * piece.part->joint;
    painter.Draw(*piece.part->sprite, place, faded);
  }
}

}  // namespace tg
