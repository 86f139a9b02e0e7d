#pragma once
// What the LAN listener serves over plain HTTP: the phone page ("/controle/" and its files),
// "/controle/config.json" telling the page where the backend is, and nothing else (404). The
// page's files are read into memory when the listener opens, so a request names an entry of
// that table and never a path on disk.
//
// Immutable once made, but for `serving`; handle_remote_http is a pure function of the request and may be called
// from any thread.

#include <atomic>
#include <filesystem>
#include <hinova/result.hpp>
#include <map>
#include <memory>
#include <string>

#include "http/http_helpers.hpp"

namespace hinova::server {

struct RemoteSite {
  struct File {
    std::string media_type;
    std::string bytes;
  };
  std::string origin;    // "http://<LAN address>:<port>", as the phone reaches this listener
  std::string anon_key;  // the page joins as anon with it
  std::map<std::string, File> files;  // "index.html", "assets/x.js": relative to the page folder
  // Cleared when the listener closes: its connections still open (keep-alive, sockets that
  // never joined) stop at their next request or frame.
  std::shared_ptr<std::atomic<bool>> serving = std::make_shared<std::atomic<bool>>(true);

  // The regular files under `folder` (links are not followed), at most kMaxRemotePageBytes in
  // all. An empty `folder` gives a site without a page (config.json alone).
  static Result<RemoteSite> read(const std::filesystem::path& folder, std::string origin, std::string anon_key);
};

// The answer to one request on the LAN listener; the headers are all it reads.
Response handle_remote_http(const Request& request, const RemoteSite& site);

}  // namespace hinova::server
