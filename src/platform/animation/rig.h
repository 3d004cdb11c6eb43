#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace tg {

inline constexpr size_t kMostBones = 40;

/// How far each bone is from the set-up pose, in which the figure stands as it was drawn.
struct Pose {
  struct Bone {
    float& operator[](Property property) { return values[static_cast<size_t>(property)]; }
    float operator[](Property property) const { return values[static_cast<size_t>(property)]; }

    std::array<float, 7> values{0, 0, 0, 1, 1, 1, 0};
    const std::string* shown = nullptr;  ///< The alternative that its parts show.
  };

  /// Moves a fraction of the way to another pose.
  void Blend(const Pose& other, float fraction, size_t boneCount);

  std::array<Bone, kMostBones> bones;
};

/// A clip of a rig.
struct RigClip : Clip {
  /// Sets what the clip keys, at so many seconds into it.
  void Apply(float seconds, Pose& pose) const;

  float mix = 0.1f;   ///< Seconds over which it blends in.
  bool solo = false;  ///< Whether it also stills the bones that it does not key.
};

/// The bones and clips that a family of characters shares. It has no measures of its own: the
/// joints come from each drawing. See docs/rigs.md.
class Rig {
 public:
  struct Bone {
    std::string name;
    int parent = 0;
  };

  void Describe(Fields& fields);

  /// Parents come before their children; the first is "root".
  std::span<const Bone> Bones() const { return bones; }
  /// -1 when there is none of that name.
  int FindBone(std::string_view name) const;
  std::span<const RigClip> Clips() const { return clips; }
  const RigClip* FindClip(std::string_view name) const;

 private:
  void ReadBones(const Value& family);
  void ReadClip(const Value& value);

  std::vector<Bone> bones{{"root"}};
  std::vector<RigClip> clips;
};

/// The name of a file in content/rigs/, or a rig written out in place.
void Read(const Value& value, const Rig*& rig);

}  // namespace tg
