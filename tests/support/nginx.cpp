#include "support/nginx.h"

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/base/error.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Another process can take a free port before nginx does.
constexpr int kStartAttempts = 5;
constexpr auto kStartPatience = 20s;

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

/// Starts a program that can't outlive this process, with its complaints going to output.log.
pid_t Spawn(const fs::path& folder, std::vector<const char*> command) {
  command.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) Fail("could not start {}", command[0]);
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() == parent && chdir(folder.c_str()) == 0 && freopen("output.log", "a", stderr)) {
    execvp(command[0], const_cast<char* const*>(command.data()));
  }
  _exit(1);
}

[[noreturn]] void FailWithOutput(const fs::path& folder, const char* program) {
  std::ostringstream output;
  output << std::ifstream(folder / "output.log").rdbuf();
  Fail("{} did not run: {}", program, output.str());
}

}  // namespace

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
    port = SilentServer().Port();
    WriteConfiguration(directives);
    if (Start()) return;
  }
  FailWithOutput(Folder(), "nginx");
}

std::string Nginx::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", scheme == Scheme::https ? "https" : "http", port, path);
}

void Nginx::Serve(const std::string& name, const std::string& bytes) const {
  const fs::path file = Folder() / "www" / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void Nginx::Stop() {
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  process = 0;
}

void Nginx::MakeCertificate() const {
  const pid_t openssl =
      Spawn(Folder(), {"openssl", "req", "-x509", "-nodes", "-newkey", "ed25519", "-subj",
                       "/CN=loopback", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       "key.pem", "-out", "certificate.pem"});
  waitpid(openssl, nullptr, 0);
  if (!fs::exists(Certificate())) FailWithOutput(Folder(), "openssl");
}

void Nginx::WriteConfiguration(const std::string& directives) const {
  const char* tls = scheme == Scheme::https
                        ? "ssl; ssl_certificate certificate.pem; ssl_certificate_key key.pem"
                        : "";
  std::ofstream(Folder() / "nginx.conf")
      << fmt::format(kConfiguration, fmt::arg("port", port), fmt::arg("tls", tls),
                     fmt::arg("directives", directives));
}

bool Nginx::Start() {
  // By its full path, because /usr/sbin is not on an ordinary user's PATH.
  process = Spawn(Folder(),
                  {"/usr/sbin/nginx", "-p", Folder().c_str(), "-c", "nginx.conf", "-e", "stderr"});
  const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(Folder() / "nginx.pid")) return true;  // Written once it is listening.
    if (waitpid(process, nullptr, WNOHANG) == process) {
      process = 0;
      return false;
    }
    std::this_thread::sleep_for(2ms);
  }
  Stop();
  return false;
}

}  // namespace tg
