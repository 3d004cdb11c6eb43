/*
 * Prepares advertisements in the background and keeps one ready for the viewer. Request downloads
 * the feed, OnConfigLoaded draws a game from it, LoadWithConfig fetches its pictures and video,
 * and SetAdsStruct makes the result the ready one. These steps share the maps and the ready
 * pointer of the single instance. Show uses what is ready and starts the round again.
 */
#include "services/promotion/kestrum.h"

#include "foundation/data/game_settings.h"
#include "foundation/web/downloader.h"
#include "foundation/web/json_parse.h"
#include "platform/device/user_files.h"
#include "platform/render/screen.h"
#include "platform/scene/random.h"
#include "platform/scene/template.h"
#include "services/promotion/kestrum_ads_viewer.h"

namespace tg {

// A key that is absent or null leaves the field at its default, so a feed may omit what a game
// lacks. A value of the wrong type throws.
static void from_json(const nlohmann::json& json, ConfigStruct& config) {
  const auto read = [&]<class T>(const char* name, T& field) {
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null()) field = found->get<T>();
  };
  read("urlIcon", config.urlIcon);
  read("urlImageHorizontal", config.urlImageHorizontal);
  read("urlImageVertical", config.urlImageVertical);
  read("urlVideoHorizontal", config.urlVideoHorizontal);
  read("urlVideoVertical", config.urlVideoVertical);
  read("urlAndroid", config.urlAndroid);
  read("urlIOS", config.urlIOS);
  read("title", config.title);
  read("time", config.time);
}

// Unlike a game's own fields, the list is compulsory: `at` throws without it.
static void from_json(const nlohmann::json& json, DataStruct& data) {
  json.at("games").get_to(data.games);
}

namespace {

// Writes the file without holding up the game: a wait of zero seconds only looks at the future,
// once a frame. The arguments are taken by value because the routine outlives the call that starts
// it. If the write fails, the callback is never called.
Routine IEWrite(std::string name, std::string bytes,
                std::function<void(std::filesystem::path)> callback) {
  auto writing = WriteUserFile(name, std::move(bytes));
  while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    co_await NextFrame();
  if (const auto file = writing.get()) callback(*file);
}

}  // namespace

Kestrum& Kestrum::Instance() { return PerRun<Kestrum>(); }

void Kestrum::Request() {
  const std::string& url = GameSettings::Instance().crossPromoUrl;
  if (!url.empty()) Downloader::Download(url, {}, OnConfigLoaded);
}

void Kestrum::Show() {
  if (!Loaded()) return;
  if (!KestrumAdsViewer::Instance()) {
    Template::Named("ads/KestrumAdsView").Instantiate();
  } else if (KestrumAdsViewer::Instance()->Owner().IsActive()) {
    // A viewer already on show keeps its advertisement, and no new feed is asked for.
    return;
  }
  KestrumAdsViewer::Instance()->Setup(Instance().adsStruct);
  Request();
}

std::optional<DataStruct> Kestrum::ReadFeed(std::string_view text) {
  return JsonParse::FromJson<DataStruct>(text);
}

void Kestrum::OnConfigLoaded(const std::optional<std::string>& answer) {
  const auto data = answer ? ReadFeed(*answer) : std::nullopt;
  // The empty list must be turned away before the draw, which needs at least one place to choose
  // from.
  if (!data || data->games.empty()) return;
  // The network's timing must not change what the rules draw.
  const int index = CosmeticRandom().Int(0, static_cast<int>(data->games.size()));
  Kestrum& self = Instance();
  if (self.adsStructs.contains(index)) return SetAdsStruct(self.adsStructs[index]);
  // `[]` makes an empty weak pointer for a new index, and that counts as expired, so loading
  // starts. While downloads hold the advertisement, a second draw of it starts nothing. If they
  // fail, the last callback lets go of it and a later draw tries again.
  if (self.preparing[index].expired()) LoadWithConfig(index, data->games[index]);
}

void Kestrum::LoadWithConfig(int index, const ConfigStruct& config) {
  const auto ad = std::make_shared<KestrumAdsStruct>();
  ad->url = config.urlAndroid;
  ad->title = config.title;
  ad->time = config.time;
  Instance().preparing[index] = ad;

  // Counts the downloads still owed. With an icon and a picture it stands at 2; the first success
  // makes it 1 and returns, the second makes it 0 and publishes. A failure returns before the
  // decrement, so the count never reaches 0 and the advertisement stays unpublished.
  const auto pending = std::make_shared<int>(0);
  const auto fetch = [&](const std::string& url, auto take) {
    ++*pending;
    Downloader::Download(url, {}, [=](const std::optional<std::string>& bytes) {
      if (!bytes || !take(*bytes) || --*pending > 0) return;
      Instance().adsStructs[index] = ad;
      SetAdsStruct(ad);
    });
  };

  // The shape is judged now, not when the advertisement is shown. A square screen, with an aspect
  // of 1, counts as landscape.
  const bool landscape = Screen::Aspect() >= 1;
  const std::string& picture = landscape ? config.urlImageHorizontal : config.urlImageVertical;
  const std::string& video = landscape ? config.urlVideoHorizontal : config.urlVideoVertical;
  fetch(config.urlIcon, [ad](const std::string& bytes) {
    ad->icon = GetTexture(bytes);
    // An icon that cannot be decoded fails the whole advertisement. The viewer relies on this and
    // reads the icon without a check.
    return ad->icon.has_value();
  });
  if (!picture.empty()) {
    fetch(picture, [ad](const std::string& bytes) {
      ad->largeImage = GetTexture(bytes);
      return ad->largeImage.has_value();
    });
  }
  if (!video.empty()) {
    fetch(video, [ad, index](const std::string& bytes) {
      GetUrlVideo(fmt::format("video_{}", index), bytes,
                  [ad](const std::filesystem::path& file) { ad->clipUrl = file; });
      // Does not wait for the file, so the advertisement can be published while `clipUrl` is still
      // empty. The callback fills it in later, in the same shared object.
      return true;
    });
  }
}

std::optional<TextureSprite> Kestrum::GetTexture(std::string_view bytes) {
  std::unique_ptr<Texture> texture = Texture::Decode(bytes);
  if (!texture) return std::nullopt;
  return TextureSprite(std::move(texture));
}

void Kestrum::GetUrlVideo(const std::string& fileName, std::string bytes,
                          std::function<void(const std::filesystem::path&)> callback) {
  Downloader::Instance()->StartRoutine(
      IEWrite(fileName + ".mp4", std::move(bytes), std::move(callback)));
}

void Kestrum::SetAdsStruct(Ad ad) {
  // Set before the callback, so that a listener already finds Loaded() true.
  Instance().adsStruct = std::move(ad);
  if (Instance().onLoaded) Instance().onLoaded();
}

}  // namespace tg
