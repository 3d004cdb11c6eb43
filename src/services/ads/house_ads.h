#pragma once

#include "platform/online/ad_network.h"
#include "platform/scene/component.h"

namespace tg {

class Image;
class Text;

/// The game's own short spot. It counts down to its reward, and can be closed at any time.
class HouseSpot : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(IEPlay()); }
  void OnDestroy() override { closed(watched); }

  /// Says whether it was watched to its end.
  Signal<bool> closed;

 private:
  Routine IEPlay();
  void Close() { Owner().Destroy(); }

  float seconds = 0;
  bool watched = false;
  Handle<Text> countText;
  Handle<Image> progress;
  Handle<Object> whileWatching, whenWatched;
};

/// The network that the game ships with. It plays a `HouseSpot` for every unit, and earns nothing.
class HouseAds : public AdNetwork, public Tracked {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return started; }
  void Load(const std::string& unit) override { EventsOf(unit).loaded(); }
  bool IsReady(const std::string&) const override { return !spot; }
  void Show(const std::string& unit) override;

 private:
  AdEvents& EventsOf(const std::string& unit);

  bool started = false;
  Handle<HouseSpot> spot;
};

}  // namespace tg
