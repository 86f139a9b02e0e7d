#include "bundle/bundle.hpp"

#include <algorithm>
#include <zlib.h>

#include "bundle/generated_table.hpp"

namespace hinova::host::bundle {

std::span<const Asset> all() { return generated::assets(); }

const Asset* find(std::string_view name) { return find(all(), name); }

const Asset* resolve(std::string_view request_path) { return resolve(all(), request_path); }

const Asset* find(std::span<const Asset> assets, std::string_view name) {
  const auto found = std::ranges::lower_bound(assets, name, {}, &Asset::name);
  return found != assets.end() && found->name == name ? &*found : nullptr;
}

const Asset* resolve(std::span<const Asset> assets, std::string_view request_path) {
  while (request_path.starts_with('/')) request_path.remove_prefix(1);
  const std::string name(request_path);
  for (const std::string& candidate : {name, name + ".html", name + "/index.html", std::string("index.html")}) {
    if (candidate.empty()) continue;
    if (const auto* asset = find(assets, candidate)) return asset;
  }
  return nullptr;
}

std::string contents(const Asset& asset) {
  if (!asset.gzip) return {reinterpret_cast<const char*>(asset.stored.data()), asset.stored.size()};

  std::string out(asset.size, '\0');
  z_stream stream{};
  // 16 + MAX_WBITS: expect a gzip header, as written by the embedder.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(asset.stored.data());
  stream.avail_in = static_cast<uInt>(asset.stored.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  // The data was written by our own build step; a mismatch means a broken build, and an empty
  // answer is safer than half a script.
  return status == Z_STREAM_END && stream.total_out == asset.size ? out : std::string{};
}

}  // namespace hinova::host::bundle
