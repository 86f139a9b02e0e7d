#pragma once
// What the broadcast link answers to one request, decided without any socket: the request
// target goes in, the status, headers and body come out. The server thread sends the result.
//
//   "/estado"                 the state: 204 when the client already has the current version,
//                             else 200 with the text and its version in "X-Hinova-Version"
//   "/saida", "/saida/", "/"  the broadcast page "obs.html"
//   anything else             an asset of the UI bundle with the bundle's fallbacks; 404 with an
//                             empty body only when not even the entry page exists
//
// The query never takes part in routing. Pure apart from calling `read_state`, which is called
// once and only for the state endpoint (so asset requests never touch the state's lock).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "broadcast/broadcast_store.hpp"
#include "bundle/bundle.hpp"

namespace hinova::host::broadcast {

struct HttpAnswer {
  unsigned status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // in sending order
  std::string body;

  // The value of a header of this answer (exact name), if present.
  std::optional<std::string_view> header(std::string_view name) const;
};

// The version the client says it holds: the text after the first "v=" anywhere in the target,
// up to the next "&", as an unsigned decimal with an optional leading "+". Missing, empty,
// non-numeric or too large for 64 bits, it is 0, so such a client gets the state as soon as
// anything has been published.
std::uint64_t client_version(std::string_view target);

HttpAnswer answer_request(std::string_view target, const std::function<StateSnapshot()>& read_state,
                          std::span<const bundle::Asset> assets);

}  // namespace hinova::host::broadcast
