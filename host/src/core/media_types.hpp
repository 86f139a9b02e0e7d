#pragma once
// Media types by file extension, shared by the bundle embedder and every server of the host.

#include <string>
#include <string_view>

namespace hinova::host {

// The Content-Type for a file name or path, decided by its extension (case-insensitive);
// "application/octet-stream" when the extension is unknown.
std::string_view media_type_for(std::string_view path);

// The extension of a file name or path in lower case, without its dot; "" when there is none.
std::string extension_of(std::string_view path);

// True for formats that are already compressed, where gzip would only cost time.
bool is_precompressed(std::string_view path);

}  // namespace hinova::host
