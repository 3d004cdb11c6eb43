#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/figure.h"
#include "platform/render/renderer.h"

namespace tg {

/// A field that names a clip of the nearest skeleton, and is checked when the content loads.
struct ClipName : std::string {
  using std::string::string;
};

/// A field that names a skin of the nearest skeleton, checked in the same way.
struct SkinName : std::string {
  using std::string::string;
};

void Read(const Value& value, ClipName& name);
void Read(const Value& value, SkinName& name);

/// Hears when a track of a skeleton begins to hold a clip, and when it is free again.
class ITrackListener {
 public:
  virtual void OnTrackBusy(int track, bool busy) = 0;

 protected:
  ~ITrackListener() = default;
};

/// Draws a character and plays its rig's clips on numbered tracks, where a higher track wins over a
/// lower. Deactivating it clears every track but 0. Naming a clip that the rig lacks is an error.
class Skeleton : public Renderer {
 public:
  static constexpr int kTracks = 6;
  static constexpr float kMixOutSeconds = 0.2f;

  void Describe(Fields& fields) override;
  void OnAnimate() override;
  void OnDisable() override;
  void Draw(Painter& painter) override;

  // Each of these replaces what the track holds and has queued, and returns the clip's length.

  /// A clip that does not loop stays on the track, in its last pose.
  float Play(int track, std::string_view clip, bool loop = false, float speed = 1);
  /// Plays the clip once, then mixes out and frees the track.
  float PlayOnce(int track, std::string_view clip, float speed = 1);
  /// As `PlayOnce`, sped up if that is needed to end within so many seconds.
  float PlayWithin(int track, std::string_view clip, float seconds);
  /// Plays one clip once and then loops another.
  float PlayThenLoop(int track, std::string_view clip, std::string_view loop);

  /// Loops a clip on track 0, without restarting it if it is looping there already.
  void Loop(std::string_view clip);
  /// Adds a clip to follow the last one of the track, when that next reaches its end.
  void Queue(int track, std::string_view clip, bool loop = false, float speed = 1);
  /// Queues an empty animation: the track mixes out over so many seconds and is then free.
  void QueueEmpty(int track, float mix = kMixOutSeconds);
  /// What a cleared track keyed is back in the set-up pose at once.
  void ClearTrack(int track);
  void ClearTracks();

  /// Whether the track holds a clip, or is still mixing out.
  bool IsBusy(int track) const { return busy >> track & 1; }
  /// Where `IsBusy` and the first tracks lie, for a caller that fetches them ahead.
  const void* TrackState() const { return &busy; }
  /// Tells `listener` of every change of `IsBusy`, on any track, once it has changed. A listener
  /// removes itself before it is destroyed.
  void AddTrackListener(ITrackListener* listener) { trackListeners.push_back(listener); }
  void RemoveTrackListener(ITrackListener* listener) { std::erase(trackListeners, listener); }
  /// The name of the clip on the track; empty if there is none or it is mixing out.
  std::string_view Current(int track) const;
  bool HasClip(std::string_view clip) const { return figure->GetRig().FindClip(clip); }
  float Duration(std::string_view clip) const { return Require(clip).length; }

  const std::string& Skin() const { return skin; }
  /// "default" is the drawing's plain parts.
  void SetSkin(std::string_view name);

  /// Takes a point of the object's own space to where it is now if it moves with a bone.
  Affine BonePlacement(std::string_view bone) const;
  /// Reports a name that is not one of the rig's bones, once the rig is known.
  void ExpectBone(const Value& name);

  /// The clip's name and the event's.
  Signal<std::string_view, std::string_view> onEvent;
  /// The name of a clip that has reached its end, which a looping one does every round.
  Signal<std::string_view> onComplete;

  float timeScale = 1;
  Time time = Time::game;

 private:
  friend void Read(const Value& value, ClipName& name);
  friend void Read(const Value& value, SkinName& name);

  static constexpr int kMostQueued = 3;

  struct Entry {
    const RigClip* clip = nullptr;  ///< Null for an empty animation.
    float seconds = 0, speed = 1, mix = 0;
    bool loop = false, ended = false;
  };

  struct Track {
    Entry now;
    float mixLeft = 0;
    size_t nextEvent = 0;
    int changes = 0;  ///< Tells whether a listener has put something else on the track.
    int queued = 0;
    Entry before;
    std::array<Entry, kMostQueued> queue;
  };

  const RigClip& Require(std::string_view clip) const;
  bool HasSkin(std::string_view name) const;
  void CheckClip(const Value& name) const;
  void CheckSkin(const Value& name) const;
  void CheckBone(const Value& name) const;
  void Begin(int index, Entry entry);
  void Enqueue(int index, const Entry& entry);
  void Advance(int index, float seconds);
  Pose CurrentPose() const;
  void SetBusy(int track, bool now);

  unsigned busy = 0;  ///< A bit for each track.
  std::array<Track, kTracks> tracks;
  const Figure* figure = nullptr;
  SkinName skin = "default";
  NameChecks clipChecks, skinChecks, boneChecks;
  std::vector<ITrackListener*> trackListeners;
};

/// Moves its object with a bone of the skeleton on its parent. Place the object where it belongs in
/// the set-up pose: at the tip of the staff, say.
class BoneFollower : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Handle<Skeleton> skeleton;
  std::string bone;
  bool turns = true;
  Vec2 restPosition{0};
  float restAngle = 0;
};

}  // namespace tg
