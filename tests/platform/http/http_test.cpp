/*
 * Fetches from local nginx servers, each started with the configuration its test needs, and checks
 * both what arrives and what is refused. HttpFetch returns a response whose `error` tells why no
 * answer came, while HttpTransfer lets a test act halfway through. The redirect and certificate
 * tests check that a transfer can't be led away from the protocols it may use.
 */
#include "platform/http/http.h"

#include <gmock/gmock.h>

#include "platform/http/url.h"
#include "support/nginx.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Http, StoresFetchesAndRemovesAFile) {
  const Nginx server("dav_methods PUT DELETE; add_header X-Echo $http_x_sent;");
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after "a".
  const std::string url = server.Url("/record"), bytes("a\0b", 3);
  EXPECT_EQ(HttpFetch({.url = url, .method = "PUT", .body = bytes}).status, 201);

  const HttpResponse response = HttpFetch({.url = url, .headers = {"X-Sent: hello"}});
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, bytes);
  // The server sends X-Echo, so header names are matched whatever their case.
  EXPECT_EQ(response.Header("x-echo"), "hello");

  EXPECT_TRUE(HttpFetch({.url = url, .method = "DELETE"}).Ok());
  EXPECT_EQ(HttpFetch({.url = url}).status, 404);
}

TEST(Http, FollowsRedirectsOnlyToTheWeb) {
  const SilentServer ftp;
  // Doubled braces come out of fmt::format as single ones for nginx; the plain pair takes the
  // port.
  const Nginx server(fmt::format(R"(
    location /moved {{ return 302 /file; }}
    location /local {{ return 302 file:///etc/passwd; }}
    location /ftp {{ return 302 ftp://127.0.0.1:{}/; }}
    location /loop {{ return 302 /loop; }})",
                                 ftp.Port()));
  server.Serve("file", "found");
  EXPECT_EQ(HttpFetch({.url = server.Url("/moved")}).body, "found");
  EXPECT_EQ(HttpFetch({.url = server.Url("/moved"), .followRedirects = false}).status, 302);
  for (const char* path : {"/local", "/ftp"}) {
    // The ftp port really exists, so a refused connection can't pass for a refused protocol. The
    // time limit ends the fetch should the redirect be followed after all.
    EXPECT_THAT(HttpFetch({.url = server.Url(path), .timeLimit = 5s}).error, HasSubstr("protocol"));
  }
  EXPECT_THAT(HttpFetch({.url = server.Url("/loop")}).error, HasSubstr("redirects"));
  EXPECT_THAT(HttpFetch({.url = "file:///etc/passwd"}).error, HasSubstr("not an http"));
}

TEST(Http, VerifiesCertificatesAndNeverStepsDownToPlainHttp) {
  const Nginx plain("return 200 plain;");
  // The redirect's target is written into this configuration, so the plain server has to be up
  // first.
  const Nginx server(fmt::format("location /down {{ return 302 {}; }}", plain.Url()),
                     Nginx::Scheme::https);
  server.Serve("file", "secret");
  const auto trusting = [&](const char* path) {
    return HttpFetch({.url = server.Url(path), .authorities = server.Certificate()});
  };
  EXPECT_THAT(HttpFetch({.url = server.Url("/file")}).error, HasSubstr("certificate"));
  EXPECT_EQ(trusting("/file").body, "secret");
  EXPECT_THAT(trusting("/down").error, HasSubstr("protocol"));
}

TEST(Http, KeepsToItsLimitsAndNeverHandsOverHalfAnAnswer) {
  Nginx server("location /slow { limit_rate 20k; }");
  server.Serve("file", std::string(1000, 'x'));
  server.Serve("slow", std::string(1'000'000, 'x'));
  EXPECT_TRUE(HttpFetch({.url = server.Url("/file"), .sizeLimit = 1000}).Ok());
  // The limit is inclusive: 1000 bytes fit a limit of 1000 but not one of 999.
  EXPECT_THAT(HttpFetch({.url = server.Url("/file"), .sizeLimit = 999}).error, HasSubstr("large"));
  EXPECT_THAT(HttpFetch({.url = SilentServer().Url(), .timeLimit = 50ms}).error,
              HasSubstr("Timeout"));

  // At about 20 kB a second the million bytes would take some 50 seconds, so the server stops well
  // before the end.
  HttpTransfer cut({.url = server.Url("/slow")});
  while (cut.Progress() == 0) ASSERT_FALSE(cut.Poll());
  EXPECT_LT(cut.Progress(), 1);
  server.Stop();
  cut.Wait();
  EXPECT_FALSE(cut.Response().Ok());
  // What had arrived before the cut is dropped, so a caller can't mistake it for the whole body.
  EXPECT_EQ(cut.Response().body, "");
}

TEST(Url, KnowsLoopbackFromItsLookAlikes) {
  for (const char* url : {"http://localhost/a", "http://127.0.0.9:80", "http://[::1]:8080/"}) {
    EXPECT_TRUE(IsLoopbackUrl(url)) << url;
  }
  // The first host merely begins like an address. In the second, "localhost" is the user name
  // before the @ and the host is example.org.
  for (const char* url : {"http://127.0.0.1.example.org", "http://localhost@example.org", ""}) {
    EXPECT_FALSE(IsLoopbackUrl(url)) << url;
  }
}

}  // namespace
}  // namespace tg
