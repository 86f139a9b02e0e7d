#pragma once
// Local media addresses: a loopback HTTP server that lets web views load local pictures, audio
// and video (WebKitGTK's media player cannot play from a custom scheme).
//
//   http://127.0.0.1:<random port>/<per-run secret token>/<percent-encoded absolute path>
//
// It answers GET and HEAD with Range support (206 + Content-Range; 416 for a range past the
// end), the file's media type, and CORS for the app's origin; OPTIONS answers preflights. Only
// pictures, videos and audio (services/media_signature.hpp, by extension) inside the file scope
// and outside the refused folders (the app folders, with the host's own stores) are served, 403
// otherwise: a page can reach the media library and the files the operator picked, never a
// database, a key or a settings file. SVG answers carry "Content-Security-Policy: sandbox", so a
// script inside one never runs with this origin. A wrong token gets 404, so the server reveals
// nothing to other local programs. Files are streamed in small chunks, never read whole into
// memory.
//
// Threads: the server runs on one thread of its own; start() returns once it listens.
// address_for() and base_url() may be called from any thread. The destructor stops the thread
// and drops open connections.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hinova/result.hpp"
#include "services/file_scope.hpp"

namespace hinova::host {

class MediaServer {
 public:
  // `scope` must outlive the server; nothing in `refused` is served even when the scope holds it.
  // `origin` is the only origin allowed by CORS.
  static Result<std::unique_ptr<MediaServer>> start(const FileScope& scope, std::vector<std::filesystem::path> refused,
                                                    std::string origin);
  ~MediaServer();
  MediaServer(const MediaServer&) = delete;
  MediaServer& operator=(const MediaServer&) = delete;

  // "http://127.0.0.1:<port>/<token>", without a trailing slash.
  const std::string& base_url() const { return base_url_; }
  unsigned short port() const { return port_; }
  // The address at which `absolute_path` is served.
  std::string address_for(const std::filesystem::path& absolute_path) const;

  class Impl;

 private:
  explicit MediaServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string base_url_;
  unsigned short port_ = 0;
};

// Percent-encodes a path for an address, keeping "/" and the unreserved characters.
std::string encode_path(std::string_view path);
// The reverse; nothing when an escape is malformed or decodes to a NUL byte.
std::optional<std::string> decode_path(std::string_view encoded);

}  // namespace hinova::host
