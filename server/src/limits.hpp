#pragma once
// Every bound the local backend places on its clients, in one place so a reviewer can see what
// a misbehaving or hostile client can cost the machine. The server is loopback-only by default,
// but the phone remote and browser pages still reach it, so nothing is left unbounded.

#include <chrono>
#include <cstddef>

namespace hinova::server::limits {

// Request bodies of auth, REST and the HTTP broadcast. A schedule with every lyric inline stays
// far below this; anything larger is refused with 413 before it is read.
inline constexpr std::size_t kMaxJsonBodyBytes = 8 * 1024 * 1024;
// Media uploads (pictures, background videos, songs) to the "media" bucket. Mirrors the hosted
// free tier's default object size so a library that works here also works there.
inline constexpr std::size_t kMaxUploadBytes = 50 * 1024 * 1024;
// Request line and headers together.
inline constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
// Nesting of any JSON a client sends. The app's deepest document (a schedule's items with their
// themes and layouts) stays under ten levels; PostgreSQL itself stops jsonb at a few thousand.
// Checked before a value is built, because the JSON library copies and prints by recursion.
inline constexpr std::size_t kMaxJsonDepth = 64;
// One realtime WebSocket message, either direction.
inline constexpr std::size_t kMaxRealtimeMessageBytes = 1024 * 1024;
// Messages waiting to be written to one WebSocket; a client that falls this far behind is cut off
// rather than letting its backlog grow without end.
inline constexpr std::size_t kMaxOutboundQueue = 1024;
// Open TCP connections (HTTP and WebSocket together).
inline constexpr std::size_t kMaxConnections = 512;
// Channels one WebSocket may join at once.
inline constexpr std::size_t kMaxChannelsPerSocket = 100;
// postgres_changes bindings one channel may request.
inline constexpr std::size_t kMaxBindingsPerChannel = 32;
// Messages in one HTTP broadcast request.
inline constexpr std::size_t kMaxBroadcastBatch = 100;
// Rows in one insert/upsert body.
inline constexpr std::size_t kMaxRowsPerWrite = 1000;

// From the first byte of a request to the end of its headers. A real client sends them in one
// packet; a slow trickle only holds a connection slot.
inline constexpr std::chrono::seconds kHeaderDeadline{5};
// A keep-alive connection waiting for its next request (or a new one for its first). Such a
// connection is idle: when every slot is taken, the one idle the longest gives way.
inline constexpr std::chrono::seconds kKeepAliveIdle{30};
// Reading a request body once its headers were accepted.
inline constexpr std::chrono::seconds kBodyReadTimeout{30};
// Clients send a heartbeat every 25 s; a socket silent for this long is gone.
inline constexpr std::chrono::seconds kWebSocketIdleTimeout{90};

// Access tokens live an hour; the client refreshes when under two minutes remain.
inline constexpr std::chrono::seconds kAccessTokenLifetime{3600};
// A refresh token that was just rotated still works for this long, so two tabs refreshing at
// the same moment do not sign the user out.
inline constexpr std::chrono::seconds kRefreshReuseGrace{10};
inline constexpr std::size_t kMinPasswordLength = 6;
inline constexpr std::size_t kMaxPasswordLength = 1024;
// Sign-ups and password sign-ins waiting for (or in) the single hashing thread. Each costs about
// a tenth of a second, so a full queue answers within a second; beyond it the caller gets 429
// with Retry-After instead of making everyone else's sign-in wait.
inline constexpr std::size_t kMaxPendingPasswordHashes = 8;
inline constexpr std::chrono::seconds kPasswordRetryAfter{1};

// The phone remote's LAN listener. The loopback listener serves only this machine; this one
// faces every device on the church's network, so a phone gets just enough to be a remote and a
// guesser runs out of tries long before it could find a 59-bit pairing code.
// Open TCP connections of the LAN listener (a church's phones, each a page load and a socket).
inline constexpr std::size_t kMaxLanConnections = 64;
// Open WebSockets from one address (a phone needs one; a page reload briefly two).
inline constexpr std::size_t kMaxLanSocketsPerAddress = 4;
// Channel joins from one address in a sliding minute.
inline constexpr std::size_t kMaxLanJoinsPerMinute = 20;
// Joins to a code no program is serving, within kWrongCodeWindow, before the address is
// refused for kWrongCodeLockout.
inline constexpr std::size_t kMaxWrongCodes = 5;
inline constexpr std::chrono::minutes kWrongCodeWindow{10};
inline constexpr std::chrono::minutes kWrongCodeLockout{10};
// Frames one LAN socket may send in a sliding second; a phone sends a few per tap.
inline constexpr std::size_t kMaxLanMessagesPerSecond = 20;
// One frame from a LAN socket; a command is a few kilobytes at most.
inline constexpr std::size_t kMaxLanFrameBytes = 512 * 1024;
// The phone page's files, read into memory when the listener opens.
inline constexpr std::size_t kMaxRemotePageBytes = 16 * 1024 * 1024;
// Addresses the LAN gate remembers (each a few hundred bytes); the idle ones are forgotten first.
inline constexpr std::size_t kMaxLanAddressesRemembered = 4096;

}  // namespace hinova::server::limits
