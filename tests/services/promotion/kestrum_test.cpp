/*
 * Serves a promotion feed with its pictures and videos from a local nginx and checks what the
 * viewer makes of them. The fixture points the game at the feed; `Loads` puts a feed there,
 * requests it and waits for `onLoaded`, and `LoadsWithVideo` waits for the clip as well. The tests
 * then show the viewer and inspect its parts. The clips change from dark to light after a second,
 * so the brightness of a pixel tells how far one has played.
 */
#include "services/promotion/kestrum.h"

#include <fstream>
#include <sstream>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "foundation/data/game_settings.h"
#include "platform/device/simulated_device.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/rect.h"
#include "services/promotion/kestrum_ads_viewer.h"
#include "support/interface_test.h"
#include "support/nginx.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Two seconds at ten pictures a second: the first dark, the second light.
void WriteMp4(const std::filesystem::path& file, glm::ivec2 size) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* container = nullptr;
  avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr);
  AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  AVFrame* picture = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  picture->width = encoder->width = size.x;
  picture->height = encoder->height = size.y;
  picture->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, 10};
  // An mp4 keeps the codec's setup in its own header, so the encoder must hand it over apart from
  // the pictures. It is ready once the encoder is open, and is copied to the stream after that.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  EXPECT_EQ(avcodec_open2(encoder, nullptr, nullptr), 0);
  AVStream* stream = avformat_new_stream(container, nullptr);
  avcodec_parameters_from_context(stream->codecpar, encoder);
  avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(container, nullptr), 0);
  av_frame_get_buffer(picture, 0);
  for (picture->pts = 0; picture->pts < 20; ++picture->pts) {
    // The encoder may still hold the buffer of the picture before; this gives the frame one of its
    // own if so.
    av_frame_make_writable(picture);
    // Plane 0 is brightness and 128 in the other two means no colour. Rows can be padded, so whole
    // lines are filled and not just the width.
    std::fill_n(picture->data[0], picture->linesize[0] * size.y, picture->pts < 10 ? 40 : 220);
    for (int plane : {1, 2})
      std::fill_n(picture->data[plane], picture->linesize[plane] * size.y / 2, 128);
    avcodec_send_frame(encoder, picture);
    while (avcodec_receive_packet(encoder, packet) == 0) {
      // Writing the header may have changed the stream's time base from the encoder's tenths of a
      // second.
      av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
      av_interleaved_write_frame(container, packet);
    }
  }
  // Writes the index without which the file can't be played, so it has to come before the file is
  // closed.
  av_write_trailer(container);
  avio_closep(&container->pb);
  av_packet_free(&packet);
  av_frame_free(&picture);
  avcodec_free_context(&encoder);
  avformat_free_context(container);
}

class KestrumTest : public InterfaceTest {
 protected:
  KestrumTest() {
    GameSettings::Instance().crossPromoUrl = server.Url("/feed");
    ServePng("icon", {8, 8});
    ServePng("wide", {40, 20});
    ServeMp4("clip", {66, 44});
  }

  // Serves what was last written to `scratch`, and returns the bytes for a test that wants to
  // spoil them.
  std::string ServeFile(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(scratch).rdbuf();
    server.Serve(name, bytes.str());
    return bytes.str();
  }
  void ServePng(const std::string& name, glm::ivec2 size) const {
    Texture(size).SavePng(scratch);
    ServeFile(name);
  }
  std::string ServeMp4(const std::string& name, glm::ivec2 size) const {
    WriteMp4(scratch, size);
    return ServeFile(name);
  }

  // One game with wide media only: the upright video is null and an upright picture isn't
  // mentioned. Doubled braces come out of `fmt` as single ones.
  std::string Feed(const std::string& picture = "wide", const std::string& video = "clip") const {
    return fmt::format(
        R"({{"games": [{{"urlIcon": "{0}icon", "urlImageHorizontal": "{0}{1}", "time": 3,
            "urlVideoHorizontal": "{0}{2}", "urlVideoVertical": null, "title": "<color=red>Run",
            "urlAndroid": "https://example.com/run"}}]}})",
        server.Url(), picture, video);
  }

  /// Runs frames until `holds`, for at most so long by the clock that the server keeps.
  static bool Within(std::chrono::milliseconds limit, const std::function<bool()>& holds) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(1ms);
    }
    // Asks once more even if it held a moment ago, so `holds` must bear being repeated.
    return holds();
  }

  bool Loads(const std::string& feed, std::chrono::milliseconds limit = 30s) {
    server.Serve("feed", feed);
    loaded = false;
    Kestrum::Instance().onLoaded = [this] { loaded = true; };
    Kestrum::Request();
    return Within(limit, [this] { return loaded; });
  }
  // `adsStruct` is looked at only after a successful load. A clip path says that a file has
  // arrived, not that it can be played.
  bool LoadsWithVideo(const std::string& feed) {
    return Loads(feed) &&
           Within(30s, [] { return !Kestrum::Instance().adsStruct->clipUrl.empty(); });
  }

  static Object& Viewer() { return KestrumAdsViewer::Instance()->Owner(); }
  static Object& Part(std::string_view name) { return *Viewer().Find(name); }
  // One channel of the last pixel is enough, as the clips are plain grey.
  static uint32_t Brightness() {
    return Part("Video").Require<Image>()->sprite->texture->Pixels().back() & 0xff;
  }

  // `scratch` lies in the server's folder, so `server` has to be declared first.
  Nginx server;
  std::filesystem::path scratch = server.Folder() / "scratch";
  bool loaded = false;
};

TEST_F(KestrumTest, TheButtonOpensAViewerThatPlaysCountsDownAndCloses) {
  Object& button = *Add("extends: menu/promotion").Find("MoreGames");
  EXPECT_FALSE(button.IsActive());
  ASSERT_TRUE(LoadsWithVideo(Feed()));
  Step(2);
  int closes = 0;
  Kestrum::Instance().onClose = [&] { ++closes; };
  // Game time stands still from here on, yet the viewer must go on playing and counting.
  Clock::SetScale(0);
  Tap(Middle(button));

  ASSERT_TRUE(KestrumAdsViewer::Instance());
  const float width = canvas.Require<Rect>()->Size().x;
  // Both fill the canvas's width and keep their shape: 40 by 20 is 2 to 1, and 66 by 44 is 1.5 to
  // 1.
  EXPECT_THAT(Part("Picture").Require<Rect>()->Size(), IsAt(width, width / 2));
  EXPECT_THAT(Part("Video").Require<Rect>()->Size(), IsAt(width, width / 1.5f));
  Wait(0.7);
  // Video brightness runs from 16 to 235, so the 40 in the file becomes (40 - 16) * 255 / 219,
  // about 28, and 220 becomes about 237.
  EXPECT_NEAR(Brightness(), 28, 10);
  Wait(0.6);
  EXPECT_NEAR(Brightness(), 237, 10);
  Tap(Middle(Part("Store")));
  EXPECT_THAT(PerRun<SimulatedDevice>().openedLinks, ElementsAre("https://example.com/run"));

  // The feed asks for 3 seconds. After about 1.3 the back key does nothing; 1.8 later it closes
  // the viewer. Showing it again in between must not restart the count.
  Hit(Key::back);
  Kestrum::Show();
  EXPECT_TRUE(Viewer().IsActive());
  Wait(1.8);
  EXPECT_NEAR(Brightness(), 237, 10);
  Hit(Key::back);
  EXPECT_FALSE(Viewer().IsActive());
  EXPECT_EQ(closes, 1);

  Scene::LoadNow("Empty");
  Kestrum::Show();
  Step();
  // Dark again, so the clip starts from its beginning in the new scene.
  EXPECT_NEAR(Brightness(), 28, 10);
}

TEST_F(KestrumTest, APreparedGameIsNotDownloadedAgain) {
  ASSERT_TRUE(LoadsWithVideo(Feed()));
  // The server has no such picture, so this succeeds only with what was prepared before.
  EXPECT_TRUE(Loads(Feed("missing")));
  EXPECT_EQ(Kestrum::Instance().adsStruct->clipUrl, Device::Current().UserFolder() / "video_0.mp4");
}

TEST_F(KestrumTest, AnUprightScreenTakesOnlyUprightMedia) {
  Screen::SetSize({720, 1280});
  // The wide files don't exist on the server, and the load succeeds because an upright screen has
  // no use for them.
  ASSERT_TRUE(Loads(Feed("missing", "missing")));
  Kestrum::Show();
  EXPECT_FALSE(Part("Picture").IsActive());
  EXPECT_FALSE(Part("Video").IsActive());
}

TEST_F(KestrumTest, BadFeedsAndPicturesLeaveNothingReadyUntilAGoodOneComes) {
  ServePng("huge", {Texture::kLargest + 1, 1});
  Texture({8, 8}).SavePng(scratch);
  const std::vector<std::string> feeds = {
      "<!DOCTYPE html>",
      "{",
      "{}",
      R"({"games": []})",
      R"({"games": [7]})",
      R"({"games": [{"urlIcon": "file://)" + scratch.string() + R"("}]})",
      Feed("missing"),
      Feed("huge"),
      Feed("clip"),
      Feed("wide", "missing")};
  for (const std::string& feed : feeds) {
    EXPECT_FALSE(Loads(feed, 150ms)) << feed;
    Kestrum::Show();
    EXPECT_FALSE(KestrumAdsViewer::Instance()) << feed;
  }
  // Requests the good feed again every half second until it gets through.
  EXPECT_TRUE(Within(30s, [this] { return Loads(Feed(), 500ms); }));
}

TEST_F(KestrumTest, ABadVideoLeavesThePicture) {
  const std::string whole = ServeMp4("huge", {Texture::kLargest + 16, 16});
  // The index is at the end of the file, so the first half lacks it.
  server.Serve("cut", whole.substr(0, whole.size() / 2));
  for (const char* video : {"huge", "cut", "icon"}) {
    // Forgets the prepared game, which would otherwise be kept in place of the next video.
    Kestrum::Instance() = {};
    GameSettings::Instance().crossPromoUrl = server.Url("/feed");
    ASSERT_TRUE(LoadsWithVideo(Feed("wide", video)));
    GameSettings::Instance().crossPromoUrl.clear();  // or showing would fetch this feed again
    Kestrum::Show();
    EXPECT_TRUE(Part("Picture").IsActive()) << video;
    EXPECT_FALSE(Part("Video").IsActive()) << video;
    Viewer().SetActive(false);
  }
}

}  // namespace
}  // namespace tg
