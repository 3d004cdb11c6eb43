/*
 * Runs a real nginx on loopback for a test, and a bare listening socket that never answers. The
 * Nginx constructor fills its folder first, with www and for https a key and certificate, and then
 * picks a port, writes nginx.conf and starts the process, over again until one attempt comes up.
 * That folder is also the prefix given to nginx, so the relative paths in the configuration land
 * there. SilentServer serves a second purpose here: it finds the free port.
 */
#include "support/nginx.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

#include "platform/base/error.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

/// Another process can take a free port before nginx does.
constexpr int kStartAttempts = 5;

// Without a master process nginx never changes user and leaves no workers behind.
constexpr const char* kConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
  access_log access.log;
  client_body_temp_path temp;
  proxy_temp_path temp;
  fastcgi_temp_path temp;
  uwsgi_temp_path temp;
  scgi_temp_path temp;
  root www;
  server {{
    listen 127.0.0.1:{port} {tls};
    {directives}
  }}
}}
)";

}  // namespace

// The port in the address stays 0, so the kernel picks a free one and getsockname reads it back.
// Nothing here accepts: the kernel completes connections from the backlog, so a client connects
// and then waits for bytes that do not come.
SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    Fail("there is no free port on loopback");
  }
  port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { close(listener); }

std::string SilentServer::Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

Nginx::Nginx(const std::string& directives, Scheme scheme) : scheme(scheme) {
  fs::create_directory(Folder() / "www");
  if (scheme == Scheme::https) MakeCertificate();
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    // The temporary closes its socket at the end of this statement, which leaves the port for
    // nginx to bind.
    port = SilentServer().Port();
    WriteConfiguration(directives);
    if (Start()) return;
  }
  Fail("nginx did not run: {}", process->Output());
}

std::string Nginx::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", scheme == Scheme::https ? "https" : "http", port, path);
}

// A name may hold folders: "a/b.txt" goes to www/a/b.txt. The temporary stream is closed before
// this returns, so the next request finds the whole file.
void Nginx::Serve(const std::string& name, const std::string& bytes) const {
  const fs::path file = Folder() / "www" / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void Nginx::MakeCertificate() const {
  Process openssl(Folder(), {"openssl", "req", "-x509", "-nodes", "-newkey", "ed25519", "-subj",
                             "/CN=loopback", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                             "key.pem", "-out", "certificate.pem"});
  if (openssl.Wait() != 0) Fail("openssl did not run: {}", openssl.Output());
}

void Nginx::WriteConfiguration(const std::string& directives) const {
  const char* tls = scheme == Scheme::https
                        ? "ssl; ssl_certificate certificate.pem; ssl_certificate_key key.pem"
                        : "";
  // Doubled braces in the template come out single. The directives are an argument, not part of
  // the template, so their own braces are written as usual.
  std::ofstream(Folder() / "nginx.conf")
      << fmt::format(kConfiguration, fmt::arg("port", port), fmt::arg("tls", tls),
                     fmt::arg("directives", directives));
}

// On a further attempt emplace destroys the earlier Process first, which kills it if it still
// runs. The configuration keeps nginx in the foreground, so the process started here is the server
// itself and killing it is enough.
bool Nginx::Start() {
  // By its full path, because /usr/sbin is not on an ordinary user's PATH.
  process.emplace(Folder(), Process::Command{"/usr/sbin/nginx", "-p", Folder(), "-c", "nginx.conf",
                                             "-e", "stderr"});
  // The file is written once it is listening.
  return process->RunsUntil([this] { return fs::exists(Folder() / "nginx.pid"); });
}

}  // namespace tg
