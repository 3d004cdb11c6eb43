#pragma once

#include <optional>
#include <string>

#include "foundation/util/singleton.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "services/promotion/kestrum.h"

namespace tg {

/// The viewer's close button, which works only after a countdown in real time.
class ButtonExit : public Component {
 public:
  void Describe(Fields& fields) override;

  void Action(float time) { Restart(IEAction(time)); }
  void Close();

 private:
  Routine IEAction(float time);

  Handle<Image> loader;
  Handle<Object> exitImage;
  Handle<Text> countText;
  bool activate = false;
};

/// Shows what the video player of its object plays.
class VideoRender : public Component {
 public:
  void OnCreate() override;

 private:
  void OnStarted(glm::ivec2 size);

  Handle<Image> rawImage;
  std::optional<TextureSprite> surface;
};

/// Shows an advertisement over the whole screen. Once made, it is hidden and never destroyed.
class KestrumAdsViewer : public SingletonPersistent<KestrumAdsViewer> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(Kestrum::Ad ad);
  /// Opens the game's page in its store.
  void Download();

 private:
  Handle<Image> interstitalImage, icon;
  Handle<Text> platformText, nameText;
  Handle<VideoPlayer> videoPlayer;
  Handle<ButtonExit> buttonExit;
  std::string url;
  /// Keeps the pictures that are on show.
  Kestrum::Ad shown;
};

/// Keeps `button`, which opens the viewer, on show only while an advertisement is ready.
class PromotionButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override { button->SetActive(Kestrum::Loaded()); }

 private:
  void Show() { Kestrum::Show(); }

  Handle<Object> button;
};

}  // namespace tg
