/*
 * Shows a prepared advertisement with its picture, video and countdown. Setup fills the view and
 * starts the button's countdown; once that has run out, Close hides the view again. The images
 * point into the advertisement, so the viewer holds a share of it.
 */
#include "services/promotion/kestrum_ads_viewer.h"

#include <cmath>

#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace tg {
namespace {

/// A wide picture takes the screen's width, and any other its height.
void FillScreen(Image& image, const Sprite& sprite) {
  // With a screen of 1920x1080, a picture of 1280x720 is scaled by 1.5 to 1920x1080. One of
  // 720x1280 is scaled by 1080/1280 to about 608x1080. A square one goes by the height.
  const Vec2 screen = image.Owner().RequireInParents<Canvas>()->Require<Rect>()->Size();
  const Vec2 size = sprite.frame.Size();
  image.sprite = &sprite;
  image.Require<Rect>()->size = size * (size.x > size.y ? screen.x / size.x : screen.y / size.y);
}

}  // namespace

void ButtonExit::Describe(Fields& fields) {
  fields.Required("loader", loader);
  fields.Required("exitImage", exitImage);
  fields.Required("countText", countText);
  fields.Action("Close", this, &ButtonExit::Close);
}

// Shuts the button first and opens it as its last act, so Close does nothing in between. With a
// time of zero the loop is skipped, which also avoids dividing by it.
Routine ButtonExit::IEAction(float time) {
  activate = false;
  exitImage->SetActive(false);
  for (float left = time; left > 0; left -= Clock::RealStep()) {
    // Rounds down and adds one, so 4.3 seconds left reads 5 and 0.4 reads 1; the text never shows
    // 0.
    countText->SetText(fmt::format("{:.0f}", std::floor(left) + 1));
    loader->fill = left / time;
    co_await NextFrame();
  }
  loader->fill = 0;
  countText->SetText("");
  exitImage->SetActive(true);
  activate = true;
}

void ButtonExit::Close() {
  if (!activate) return;
  // Hidden before `onClose` is called, because Kestrum::Show does nothing while the viewer is
  // active.
  Owner().RequireInParents<KestrumAdsViewer>()->Owner().SetActive(false);
  if (Kestrum::Instance().onClose) Kestrum::Instance().onClose();
}

void VideoRender::OnCreate() {
  rawImage = Require<Image>();
  Require<VideoPlayer>()->started.Add(this, &VideoRender::OnStarted);
}

void VideoRender::OnStarted(glm::ivec2 size) {
  // Each start makes a texture of the video's own size. The player draws into it and the image
  // points at the sprite around it, so `surface` must live as long as both use it.
  surface.emplace(std::make_unique<Texture>(size));
  Require<VideoPlayer>()->targetTexture = surface->owned.get();
  FillScreen(*rawImage, *surface);
}

void KestrumAdsViewer::Describe(Fields& fields) {
  fields.Required("interstitalImage", interstitalImage);
  fields.Required("icon", icon);
  fields.Required("platformText", platformText);
  fields.Required("nameText", nameText);
  fields.Required("videoPlayer", videoPlayer);
  fields.Action("Download", this, &KestrumAdsViewer::Download);
}

void KestrumAdsViewer::OnCreate() {
  SingletonPersistent::OnCreate();
  buttonExit = Owner().RequireInChildren<ButtonExit>();
}

void KestrumAdsViewer::Setup(Kestrum::Ad ad) {
  shown = std::move(ad);
  Owner().SetActive(true);
  interstitalImage->Owner().SetActive(shown->largeImage.has_value());
  if (shown->largeImage) FillScreen(*interstitalImage, *shown->largeImage);
  icon->sprite = &*shown->icon;
  // The surface has to be showing to hear the video start.
  videoPlayer->Owner().SetActive(true);
  // Without a written file, or if playing fails, the video's object is hidden again and the rest
  // of the view stays.
  if (shown->clipUrl.empty() || !videoPlayer->Play(shown->clipUrl))
    videoPlayer->Owner().SetActive(false);
  platformText->SetText(KestrumAdsStruct::PlatForm());
  nameText->SetPlainText(shown->title);
  url = shown->url;
  // Restarts the countdown, so each showing makes the player wait anew.
  buttonExit->Action(shown->time);
}

void KestrumAdsViewer::Download() { Device::Current().OpenLink(url); }

void PromotionButton::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Action("Show", this, &PromotionButton::Show);
}

}  // namespace tg
