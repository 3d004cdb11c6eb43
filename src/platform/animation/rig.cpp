/*
 * Reads rigs from content files or from values written in place, and puts their clips into poses.
 * Each rig is read once a run and kept by its node, and may start as a copy of the one that it
 * extends. Names of bones become indices while the clips are read, so RigClip::Apply can write
 * straight into the pose.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/assets/assets.h"

namespace tg {
namespace {

const Node& NodeOf(const Value& rig) {
  if (rig.IsMap()) return rig.Source();
  const std::string file = "rigs/" + rig.Text();
  if (!HasContent(file)) rig.Fail("there is no rig '{}'", rig.Text());
  return LoadContent(file);
}

// Follows the chain before any rig is read, because reading `extends` reads the base in turn and a
// circle would never end. With A extending B and B extending A, the second visit to A fails.
void RefuseCycle(const Value& rig) {
  std::set<const Node*> seen;
  for (std::optional<Value> link = rig; link && !link->IsNull();) {
    const Node& node = NodeOf(*link);
    if (!seen.insert(&node).second) link->Fail("the rig extends itself");
    link = Value(node).Find("extends");
  }
}

}  // namespace

void Read(const Value& value, const Rig*& rig) {
  auto& rigs = PerRun<std::map<const Node*, Rig>>();
  const Node& node = NodeOf(value);
  if (!rigs.contains(&node)) {
    RefuseCycle(value);
    rigs.emplace(&node, Value(node).As<Rig>());
  }
  // Callers may keep this pointer, as a std::map leaves its elements in place when others join.
  rig = &rigs.at(&node);
}

void Pose::Blend(const Pose& other, float fraction, size_t boneCount) {
  for (size_t i = 0; i < boneCount; ++i) {
    for (size_t k = 0; k < bones[i].values.size(); ++k) {
      // Turns are mixed as plain numbers too: from 350 to 10 a bone goes back through 180, not on
      // through 360.
      bones[i].values[k] += (other.bones[i].values[k] - bones[i].values[k]) * fraction;
    }
    // A name can't be mixed, so it changes over halfway.
    if (fraction >= 0.5f) bones[i].shown = other.bones[i].shown;
  }
}

void RigClip::Apply(float seconds, Pose& pose) const {
  // This also drops whatever was applied to the pose earlier.
  if (solo) pose = {};
  const float time = seconds / length;
  for (const Channel& channel : channels) {
    const float value = channel.curve.At(time);
    Pose::Bone& bone = pose.bones[channel.index];
    if (channel.property == Property::show) {
      // The pose points into the clip's names, so it must not outlive the clip.
      bone.shown = &channel.names[static_cast<size_t>(value)];
    } else {
      bone[channel.property] = value;
    }
  }
}

void Rig::Describe(Fields& fields) {
  // The base must be copied before anything else is read, since the copy replaces all bones and
  // clips. Bones come before clips because ReadClip looks them up.
  if (const Rig* base = nullptr; fields.Optional("extends", base)) *this = *base;
  if (const std::optional<Value> families = fields.Take("bones")) {
    for (const Value& family : families->Entries()) ReadBones(family);
  }
  if (const std::optional<Value> written = fields.Take("clips")) {
    for (const Value& clip : written->Entries()) ReadClip(clip);
  }
}

void Rig::ReadBones(const Value& family) {
  const int parent = FindBone(family.Key());
  // Needing a known parent is what keeps parents ahead of children. "root: body" and then "body:
  // [head, arm]" give the indices 1, 2 and 3.
  if (parent < 0) family.Fail("there is no earlier bone '{}'", family.Key());
  for (const Value& child : family.OneOrMany()) {
    if (FindBone(child.Text()) >= 0) child.Fail("there is already a bone '{}'", child.Text());
    if (bones.size() == kMostBones) child.Fail("a rig has at most {} bones", kMostBones);
    bones.push_back({child.Text(), parent});
  }
}

void Rig::ReadClip(const Value& value) {
  RigClip clip;
  Fields fields(value);
  // These two are set aside for Clip::Read and read only after it, because a model found for
  // `like` replaces the whole clip, its mix and solo included.
  fields.Skip("mix");
  fields.Skip("solo");
  clip.Read(fields, [&](std::string_view name) {
    const RigClip* model = FindClip(name);
    if (model) clip = *model;
    return model;
  });
  fields.Optional("mix", clip.mix);
  fields.Optional("solo", clip.solo);
  for (Channel& channel : clip.channels) {
    const Value where(*channel.source);
    channel.index = channel.target.empty() ? 0 : FindBone(channel.target);
    if (channel.index < 0) where.Fail("there is no bone '{}'", channel.target);
    // A pose has room only for the properties before `show`, which has its own member; a later one
    // would index past the end.
    if (channel.property > Property::show) where.Fail("a bone has no {}", where.Key());
  }
  // A clip of a known name takes the old one's place, which is how a rig changes a clip of its
  // base.
  const auto known = std::ranges::find(clips, clip.name, &RigClip::name);
  (known == clips.end() ? clips.emplace_back() : *known) = std::move(clip);
}

int Rig::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const RigClip* Rig::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &RigClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace tg
