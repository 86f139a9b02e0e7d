#pragma once
// The UI bundle (Vite's dist/ folder), embedded in the executable at build time.
//
// Entries are stored gzip-compressed unless their format is compressed already. Lookups are
// read-only over static data and safe from any thread.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace hinova::host::bundle {

struct Asset {
  std::string_view name;        // path inside the bundle, without a leading "/": "assets/obs-x.js"
  std::string_view media_type;  // Content-Type to answer with
  std::span<const unsigned char> stored;  // the bytes as embedded
  std::size_t size = 0;         // size of the original file
  bool gzip = false;            // `stored` is a gzip stream of the file
};

// The asset with exactly this name, or nullptr.
const Asset* find(std::string_view name);

// The asset a request path names: leading "/" characters are removed, then the name itself,
// the name + ".html", the name + "/index.html" and finally "index.html" are tried in turn.
// nullptr only when not even the entry page exists.
const Asset* resolve(std::string_view request_path);

// The same two lookups over another asset set sorted by name (a server given a fixture set in
// its tests uses these; the forms above search the embedded bundle).
const Asset* find(std::span<const Asset> assets, std::string_view name);
const Asset* resolve(std::span<const Asset> assets, std::string_view request_path);

// The original bytes of `asset` (inflated when stored compressed).
std::string contents(const Asset& asset);

// Every embedded asset, sorted by name.
std::span<const Asset> all();

}  // namespace hinova::host::bundle
