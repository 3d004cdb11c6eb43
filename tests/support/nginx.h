#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/temp_folder.h"
#include "support/process.h"

namespace tg {

/// A port on loopback that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port; }
  std::string Url() const;

 private:
  int listener;
  int port;
};

/// A real nginx on loopback, in a folder of its own. It ends with this object, or with the test's
/// process if that dies first.
class Nginx {
 public:
  enum class Scheme { http, https };

  /// `directives` go inside the server block, and paths in them start from `Folder()`. For https
  /// the server gets a certificate that it signed itself.
  explicit Nginx(const std::string& directives = "", Scheme scheme = Scheme::http);

  std::string Url(const std::string& path = "/") const;
  const std::filesystem::path& Folder() const { return folder.Path(); }
  std::filesystem::path Certificate() const { return Folder() / "certificate.pem"; }
  /// Puts a file where the server finds it as "/" + name.
  void Serve(const std::string& name, const std::string& bytes) const;
  /// Kills the server, which drops its connections.
  void Stop() { process.reset(); }

 private:
  void MakeCertificate() const;
  void WriteConfiguration(const std::string& directives) const;
  bool Start();

  TempFolder folder;
  Scheme scheme;
  int port = 0;
  std::optional<Process> process;
};

}  // namespace tg
