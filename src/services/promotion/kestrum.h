#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace tg {

/// One promoted game of the feed, which docs/promotion.md describes.
struct ConfigStruct {
  std::string urlIcon, urlImageHorizontal, urlImageVertical, urlVideoHorizontal, urlVideoVertical;
  std::string urlAndroid, urlIOS, title;
  float time = 0;
};

/// The whole feed.
struct DataStruct {
  std::vector<ConfigStruct> games;
};

/// A sprite that owns the texture that it covers.
struct TextureSprite : Sprite {
  explicit TextureSprite(std::unique_ptr<Texture> from)
      : Sprite(from->ToSprite()), owned(std::move(from)) {}

  std::unique_ptr<Texture> owned;
};

/// An advertisement with all that it shows.
struct KestrumAdsStruct {
  static std::string PlatForm() { return "Linux"; }

  std::optional<TextureSprite> icon, largeImage;
  /// Empty without a video, and until its file is written.
  std::filesystem::path clipUrl;
  std::string title, url;
  /// Seconds before it can be closed.
  float time = 0;
};

/// Fetches advertisements for our other games and shows them. Every failure is quiet, and leaves
/// ready whatever was ready before.
class Kestrum {
 public:
  using Ad = std::shared_ptr<const KestrumAdsStruct>;

  static Kestrum& Instance();

  /// Start-up hook. Fetches the feed and prepares one of its games, drawn at random.
  static void Request();
  static bool Loaded() { return Instance().adsStruct != nullptr; }
  /// Opens the viewer on the ready advertisement, and asks for the next.
  static void Show();
  /// The feed's games; nothing when the text is not such a feed.
  static std::optional<DataStruct> ReadFeed(std::string_view text);

  /// What has been prepared in this run, by its place in the feed.
  std::map<int, Ad> adsStructs;
  /// The ready one.
  Ad adsStruct;
  std::function<void()> onLoaded, onClose;

 private:
  static void OnConfigLoaded(const std::optional<std::string>& answer);
  static void LoadWithConfig(int index, const ConfigStruct& config);
  static std::optional<TextureSprite> GetTexture(std::string_view bytes);
  static void GetUrlVideo(const std::string& fileName, std::string bytes,
                          std::function<void(const std::filesystem::path&)> callback);
  static void SetAdsStruct(Ad ad);

  /// Each lives for as long as a download of its own is under way.
  std::map<int, std::weak_ptr<KestrumAdsStruct>> preparing;
};

}  // namespace tg
