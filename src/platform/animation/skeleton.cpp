/*
 * Plays the clips of a rig on several tracks and draws the figure in the pose that they add up to.
 * Play and the queueing methods put entries on a track, Advance moves the present entry through
 * time and starts the next, and CurrentPose works out the pose from the entries whenever it is
 * asked. `busy` has a bit for each track in use, and a track's `changes` goes up whenever its
 * entry is replaced or cleared, so that Advance notices when a listener has done so. Names in
 * other components' fields wait until the figure is known.
 */
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr std::string_view kPlainSkin = "default";

Skeleton& NearestSkeleton(const Value& name) {
  auto* skeleton = name.Context().InChildren<Skeleton>();
  if (!skeleton) skeleton = name.Context().InParents<Skeleton>();
  if (!skeleton) name.Fail("there is no Skeleton for '{}'", name.Text());
  return *skeleton;
}

}  // namespace

void Read(const Value& value, ClipName& name) {
  name.assign(value.Text());
  Skeleton& skeleton = NearestSkeleton(value);
  // The check needs the figure, which is missing until the skeleton has read its own fields.
  skeleton.clipChecks.Ask(value, [&](const Value& asked) { skeleton.CheckClip(asked); });
}

void Read(const Value& value, SkinName& name) {
  name.assign(value.Text());
  Skeleton& skeleton = NearestSkeleton(value);
  skeleton.skinChecks.Ask(value, [&](const Value& asked) { skeleton.CheckSkin(asked); });
}

void Skeleton::Describe(Fields& fields) {
  Renderer::Describe(fields);
  if (!fields.IsReading()) return;
  const Rig* rig = nullptr;
  const Drawing* art = nullptr;
  fields.Required("rig", rig);
  fields.Required("art", art);
  // Must be set before the waiting names are checked below, as all three checks look into it.
  figure = &Figure::Of(*rig, *art, fields.Whole());
  clipChecks.Ready([this](const Value& name) { CheckClip(name); });
  skinChecks.Ready([this](const Value& name) { CheckSkin(name); });
  boneChecks.Ready([this](const Value& name) { CheckBone(name); });
  fields.Optional("skin", skin);
  fields.Optional("timeScale", timeScale);
  fields.Optional("time", time);
  if (ClipName start; fields.Optional("start", start)) Play(0, start, Require(start).loop);
}

void Skeleton::ExpectBone(const Value& name) {
  boneChecks.Ask(name, [this](const Value& asked) { CheckBone(asked); });
}

void Skeleton::CheckClip(const Value& name) const {
  if (HasClip(name.Text())) return;
  name.Fail("the rig of {} has no clip '{}'", figure->GetDrawing().name, name.Text());
}

void Skeleton::CheckSkin(const Value& name) const {
  if (HasSkin(name.Text())) return;
  name.Fail("{} has no skin '{}'", figure->GetDrawing().name, name.Text());
}

void Skeleton::CheckBone(const Value& name) const {
  if (figure->GetRig().FindBone(name.Text()) < 0) name.Fail("there is no bone '{}'", name.Text());
}

const RigClip& Skeleton::Require(std::string_view clip) const {
  const RigClip* found = figure->GetRig().FindClip(clip);
  if (!found) Fail("the rig of {} has no clip '{}'", Owner().Path(), clip);
  return *found;
}

bool Skeleton::HasSkin(std::string_view name) const {
  // The plain skin is allowed for every figure, though no part need carry its name.
  return name == kPlainSkin || figure->HasAlternative(name);
}

void Skeleton::SetSkin(std::string_view name) {
  if (!HasSkin(name)) Fail("{} has no skin '{}'", figure->GetDrawing().name, name);
  skin.assign(name);
}

float Skeleton::Play(int track, std::string_view name, bool loop, float speed) {
  const RigClip& clip = Require(name);
  // Drops what was waiting, so the new clip isn't followed by the old one's successors.
  tracks.at(track).queued = 0;
  Begin(track, {.clip = &clip, .speed = speed, .mix = clip.mix, .loop = loop});
  return clip.length;
}

float Skeleton::PlayOnce(int track, std::string_view clip, float speed) {
  const float length = Play(track, clip, false, speed);
  // The empty entry blends the track out after the clip, and then frees it. Without it the track
  // would hold the clip's last pose.
  QueueEmpty(track);
  return length;
}

float Skeleton::PlayWithin(int track, std::string_view clip, float seconds) {
  // Only ever speeds a clip up: 1.2 s within 0.4 s plays at 3, but within 2 s at 1. Zero or
  // negative seconds mean normal speed.
  return PlayOnce(track, clip, seconds > 0 ? std::max(1.f, Duration(clip) / seconds) : 1);
}

float Skeleton::PlayThenLoop(int track, std::string_view clip, std::string_view loop) {
  const float length = Play(track, clip);
  Queue(track, loop, true);
  return length;
}

void Skeleton::Loop(std::string_view clip) {
  // Repeated calls don't restart a clip that is already looping, but one that plays just once is
  // replaced.
  if (!tracks[0].now.loop || Current(0) != clip) Play(0, clip, true);
}

void Skeleton::Queue(int track, std::string_view name, bool loop, float speed) {
  const RigClip& clip = Require(name);
  Enqueue(track, {.clip = &clip, .speed = speed, .mix = clip.mix, .loop = loop});
}

// An entry without a clip stands for nothing; its mix is the time taken to fade out.
void Skeleton::QueueEmpty(int track, float mix) { Enqueue(track, {.mix = mix}); }

void Skeleton::ClearTrack(int track) {
  // The count must survive the reset and go up, or Advance would carry on with an entry that is
  // gone.
  tracks.at(track) = {.changes = tracks.at(track).changes + 1};
  SetBusy(track, false);
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < kTracks; ++track) ClearTrack(track);
}

void Skeleton::OnDisable() {
  // Track 0 keeps its clip and its place in it; only the tracks above are emptied.
  for (int track = 1; track < kTracks; ++track) ClearTrack(track);
}

std::string_view Skeleton::Current(int track) const {
  const RigClip* clip = tracks.at(track).now.clip;
  return clip ? clip->name : std::string_view();
}

void Skeleton::Begin(int index, Entry entry) {
  Track& track = tracks[index];
  // With nothing showing yet there is nothing to blend from.
  if (busy == 0) entry.mix = 0;
  // The old entry stays at the moment it had reached, since Advance moves only `now`. The blend is
  // therefore from a still pose.
  track.before = std::exchange(track.now, entry);
  track.mixLeft = entry.mix;
  track.nextEvent = 0;
  ++track.changes;
  SetBusy(index, true);
}

void Skeleton::SetBusy(int track, bool now) {
  if (IsBusy(track) == now) return;
  // The flip is right only because of the return above. It comes before the calls, so listeners
  // see the new state.
  busy ^= 1u << track;
  // By index, since a listener may add another.
  for (size_t i = 0; i < trackListeners.size(); ++i) {  // NOLINT(modernize-loop-convert)
    trackListeners[i]->OnTrackBusy(track, now);
  }
}

void Skeleton::Enqueue(int index, const Entry& entry) {
  Track& track = tracks.at(index);
  // An idle track has nothing to wait for. On a busy one, a looping clip finishes its round before
  // the entry follows.
  if (!IsBusy(index)) return Begin(index, entry);
  if (track.queued == kMostQueued) Fail("too many clips are queued on {}", Owner().Path());
  track.queue[track.queued++] = entry;
}

void Skeleton::OnAnimate() {
  const float seconds = Clock::Step(time) * timeScale;
  if (seconds <= 0) return;
  // Tested afresh for each track, because a listener may have stopped tracks or disabled the
  // object.
  for (int track = 0; busy >> track && IsLive(); ++track) {
    if (IsBusy(track)) Advance(track, seconds);
  }
}

// Each turn of the loop takes the track to the end of the step or of its entry, whichever is first.
void Skeleton::Advance(int index, float seconds) {
  Track& track = tracks[index];
  Entry& now = track.now;
  while (true) {
    const float mixLeft = track.mixLeft;
    track.mixLeft = std::max(0.f, mixLeft - seconds);
    if (!now.clip) {
      if (track.mixLeft > 0) return;
      if (track.queued == 0) return ClearTrack(index);
      // Passes on what is left of the step: with 0.05 s to go and 0.02 s of fade, the next entry
      // gets 0.03 s.
      seconds -= mixLeft;
    } else if (!now.ended) {
      const RigClip& clip = *now.clip;
      const float reached = now.seconds + seconds * now.speed;
      now.seconds = std::min(reached, clip.length);
      // Taken before any listener runs. If one starts or clears something on this track, the rest
      // of the step belongs to an entry that has gone, so the method stops.
      const int changes = track.changes;
      const auto interrupted = [&] { return track.changes != changes || !IsLive(); };
      // Includes events at the very moment reached, so one at the clip's end is raised before
      // onComplete.
      while (track.nextEvent < clip.events.size() &&
             clip.events[track.nextEvent].time * clip.length <= now.seconds) {
        onEvent(clip.name, clip.events[track.nextEvent++].source->text);
        if (interrupted()) return;
      }
      if (reached < clip.length) return;
      // Turns the excess from clip time back into the track's time: at speed 2, reaching 1.2 s in
      // a clip of 1 s leaves 0.1 s.
      seconds = (reached - clip.length) / now.speed;
      // Something in the queue ends a loop at the close of its present round.
      now.ended = !now.loop || track.queued > 0;
      if (!now.ended) {
        // Rewound before onComplete, so its listeners find the clip at the start of the next
        // round.
        now.seconds = 0;
        track.nextEvent = 0;
      }
      onComplete(clip.name);
      if (interrupted()) return;
      if (!now.ended) continue;
    }
    // A finished clip with no successor stays, and the track remains busy and holds its last pose.
    if (track.queued == 0) return;
    Begin(index, track.queue[0]);
    // The range uses the old count, and the decrement then leaves one entry fewer. Begin has
    // already taken its own copy of the first.
    std::shift_left(track.queue.begin(), track.queue.begin() + track.queued--, 1);
  }
}

Pose Skeleton::CurrentPose() const {
  const auto apply = [](const Entry& entry, Pose& pose) {
    if (entry.clip) entry.clip->Apply(entry.seconds, pose);
  };
  Pose pose;
  // Lower tracks go first, so a higher one wins where both key the same property. An idle track in
  // between has no clip and changes nothing.
  for (int index = 0; busy >> index; ++index) {
    const Track& track = tracks[index];
    if (track.mixLeft <= 0) {
      apply(track.now, pose);
      continue;
    }
    // Both entries are laid over the same lower tracks, so that a blend changes only what the two
    // of them key.
    Pose before = pose;
    apply(track.before, before);
    apply(track.now, pose);
    // The weight of the old pose falls from 1 to 0: it is 0.5 with half the mix left and about
    // 0.16 with a quarter left.
    pose.Blend(before, glm::smoothstep(0.f, track.now.mix, track.mixLeft),
               figure->GetRig().Bones().size());
  }
  return pose;
}

void Skeleton::Draw(Painter& painter) {
  const float scale = 1 / kArtUnits;
  // Clips reach beyond the set-up pose, though hardly by more than the figure's own size.
  const Box& bounds = figure->Bounds();
  // Bounds from (-20, 0) to (20, 60) have a reach of 60, and are tested as (-80, -60) to (80, 120)
  // before scaling.
  const float reach = std::max(bounds.Size().x, bounds.Size().y);
  if (!painter.Sees({(bounds.min - reach) * scale, (bounds.max + reach) * scale})) return;
  figure->Draw(painter, CurrentPose(), skin, Affine::From(Vec2(0), 0, Vec2(scale)), look);
}

Affine Skeleton::BonePlacement(std::string_view bone) const {
  const int index = figure->GetRig().FindBone(bone);
  if (index < 0) Fail("the rig of {} has no bone '{}'", Owner().Path(), bone);
  Affine placement = figure->Placement(CurrentPose(), index);
  // Only the origin is a length in art units; the turn and scale need no conversion.
  placement.origin /= kArtUnits;
  return placement;
}

void BoneFollower::Describe(Fields& fields) {
  fields.Required("bone", bone);
  fields.Optional("turns", turns);
  if (!fields.IsReading()) return;
  skeleton = Owner().Parent() ? Owner().Parent()->Get<Skeleton>() : nullptr;
  fields.Check(skeleton, "a bone follower's parent must have a Skeleton");
  // Taken again as a value, so that a wrong name is reported where it was written, perhaps only
  // once the skeleton is ready.
  skeleton->ExpectBone(*fields.Take("bone"));
}

void BoneFollower::OnCreate() {
  // Each frame starts from these rest values, not from the last result, so the bone's movement
  // doesn't pile up.
  restPosition = Owner().LocalPosition();
  restAngle = Owner().Angle();
}

void BoneFollower::OnLateFrame() {
  const Affine placement = skeleton->BonePlacement(bone);
  Owner().SetLocalPosition(placement * restPosition);
  // The angle is that of the bone's x axis after its movement, in degrees.
  if (turns) Owner().SetAngle(restAngle + glm::degrees(std::atan2(placement.x.y, placement.x.x)));
}

}  // namespace tg
