/*
 * Runs downloads, uploads and translations against an nginx with chosen answers, or a server that
 * stays silent, and checks what the callbacks are given. Requests advance with the game's frames,
 * so the helpers step until the routine has ended and only then read the captured answer.
 */
#include "foundation/web/downloader.h"

#include "foundation/data/game_settings.h"
#include "foundation/web/translator.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "support/nginx.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DownloaderTest : public GameTest {
 protected:
  using Answer = std::optional<std::string>;

  /// The request's own time limit ends the wait.
  static void Finish(RoutineHandle request) {
    while (request.IsRunning()) Step();
  }

  static Answer Download(const std::string& url) {
    // Tells a callback that never ran from one that was given no result.
    Answer answer = "no call";
    Finish(Downloader::Download(url, {}, [&](const Answer& given) { answer = given; }));
    return answer;
  }

  static Answer Translate(const std::string& url, const std::string& input) {
    GameSettings::Instance().translationUrl = url;
    // Starts empty, so an empty return means that the callback was not called.
    Answer answer;
    Finish(Translator::Translate(input, "de-AT", [&](const std::string& text) { answer = text; }));
    return answer;
  }
};

TEST_F(DownloaderTest, ErrorsEmptyAnswersAndWebPagesAreNoResult) {
  // The code 444 makes nginx close the connection without any response.
  const Nginx server("location /broken { return 500 sorry; } location /drop { return 444; }");
  server.Serve("list", "[]");
  server.Serve("empty", "");
  // The line break before the doctype means that comparing the first characters alone would not
  // recognise the page.
  server.Serve("portal", "\n<!DOCTYPE html><p>Log in to the hotel's network");
  EXPECT_EQ(Download(server.Url("/list")), "[]");
  for (const char* path : {"/missing", "/broken", "/drop", "/empty", "/portal"}) {
    EXPECT_EQ(Download(server.Url(path)), std::nullopt) << path;
  }
  EXPECT_EQ(Download("file:///etc/passwd"), std::nullopt);
}

TEST_F(DownloaderTest, ADownloadReportsProgressAndOutlastsItsScene) {
  // Past the first 100k the rate stretches 6 MB over about 1.4 seconds, so the scene changes in
  // mid-download and progress is seen at several points.
  const Nginx server("limit_rate 4m; limit_rate_after 100k; sendfile_max_chunk 64k;");
  const std::string video(6'000'000, '\0');
  server.Serve("video", video);
  std::set<float> progress;
  Answer answer;
  const RoutineHandle request = Downloader::Download(
      server.Url("/video"), [&](float part) { progress.insert(part); },
      [&](const Answer& given) { answer = given; });
  Scene::LoadNow("Empty");
  Finish(request);
  // EXPECT_EQ would print both texts of six million bytes on a failure.
  EXPECT_TRUE(answer == video);
  EXPECT_GT(progress.size(), 2u);
  EXPECT_THAT(progress, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1))));
}

TEST_F(DownloaderTest, FramesGoOnWhileAServerNeverAnswers) {
  const SilentServer silent;
  std::string error;
  Finish(Downloader::Send({.url = silent.Url(), .timeLimit = 500ms},
                          [&](const HttpResponse& response) { error = response.error; }));
  EXPECT_THAT(error, testing::HasSubstr("Timeout"));
  // A request that blocked the game for its half second would leave the frame count far lower.
  EXPECT_GT(Clock::Frame(), 50);
}

TEST_F(DownloaderTest, AnUploadPostsItsFormAndSaysWhetherItFailed) {
  // The form is sent as "a=b%26c", which is 7 bytes. With a bare ampersand it would be 5, and the
  // server would answer 400.
  const Nginx server(R"(location /form {
    set $form "$request_method $content_type $content_length";
    if ($form != "POST application/x-www-form-urlencoded 7") { return 400; }
    return 204;
  })");
  std::vector<bool> failures;
  for (const char* path : {"/form", "/missing"}) {
    Finish(Downloader::Upload(server.Url(path), {{"a", "b&c"}},
                              [&](bool failed) { failures.push_back(failed); }));
  }
  // The empty answer 204 counts as success here, though an empty download is no result.
  EXPECT_THAT(failures, ElementsAre(false, true));
}

TEST_F(DownloaderTest, WithoutADownloaderNothingHappens) {
  Downloader::Instance()->Owner().Destroy();
  Step();
  // The call must still return a handle that Finish can wait on, one that is not running.
  EXPECT_EQ(Download("http://localhost/"), "no call");
}

TEST_F(DownloaderTest, TheTranslatorEscapesItsQueryAndJoinsTheSegments) {
  // The server echoes the query as the second segment. Only the first entry of each segment
  // belongs to the text.
  const Nginx server(R"(return 200 '[[["Asked: ", "x"], ["$args", null, 3]], null, "en"]';)");
  EXPECT_EQ(Translate(server.Url(), "salt & wax #1 ñ"),
            "Asked: client=gtx&sl=auto&tl=de-AT&dt=t&q=salt%20%26%20wax%20%231%20%C3%B1");
}

TEST_F(DownloaderTest, TheTranslatorKeepsTheTextWithoutAResultAndIgnoresNonsense) {
  const Nginx server;
  EXPECT_EQ(Translate("", "wax"), "wax");
  EXPECT_EQ(Translate(server.Url("/missing"), "wax"), "wax");
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const char* nonsense : {"oops", "{}", "[]", "[3]", "[[[]]]", "[[[7]]]", deep.c_str()}) {
    server.Serve("answer", nonsense);
    // An answer that arrives but cannot be read leaves the callback uncalled, whereas a failed
    // request above hands back the input.
    EXPECT_EQ(Translate(server.Url("/answer"), "wax"), std::nullopt);
  }
}

}  // namespace
}  // namespace tg
