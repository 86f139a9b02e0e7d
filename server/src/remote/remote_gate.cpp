/*
 * Keeps per-address state for LAN peers and rules on what they may do. Each address maps to an
 * open-socket count, sliding windows of joins and wrong codes, an optional lockout and a set of
 * kicked topics. admit_socket and release_socket move the count, judge_join rules on a channel
 * join, and forget_idle prunes entries once the map reaches its cap.
 */
#include "remote/remote_gate.hpp"

#include <algorithm>

#include "limits.hpp"

namespace hinova::server {
namespace {

constexpr std::string_view kRemoteTopicPrefix = "realtime:hinova-remote-";
constexpr std::string_view kCodeAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr std::size_t kCodeLength = 12;

// True for the IPv4 private, loopback and link-local ranges.
bool private_v4(const boost::asio::ip::address_v4& v4) {
  const auto b = v4.to_bytes();
  return b[0] == 10 || b[0] == 127 || (b[0] == 172 && (b[1] & 0xf0) == 16) || (b[0] == 192 && b[1] == 168) ||
         (b[0] == 169 && b[1] == 254);
}

}  // namespace

bool is_private_peer(const boost::asio::ip::address& address) {
  if (address.is_v4()) return private_v4(address.to_v4());
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return private_v4(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6));
  const auto b = v6.to_bytes();
  return v6.is_loopback() || v6.is_link_local() || (b[0] & 0xfe) == 0xfc;
}

bool is_remote_topic(std::string_view topic) {
  if (!topic.starts_with(kRemoteTopicPrefix)) return false;
  const auto code = topic.substr(kRemoteTopicPrefix.size());
  // After the prefix, the code must be exactly kCodeLength characters, each taken from
  // kCodeAlphabet.
  return code.size() == kCodeLength &&
         std::ranges::all_of(code, [](char c) { return kCodeAlphabet.find(c) != std::string_view::npos; });
}

LanMessage judge_lan_message(std::string_view event, std::string_view kind, bool tracked) {
  if (event == "phx_leave") return LanMessage::allow;
  if (event == "broadcast") return kind == "hello" || kind == "cmd" ? LanMessage::allow : LanMessage::refuse;
  if (event == "presence") {
    if (kind == "untrack") return LanMessage::allow;
    // A peer may track only once, and is refused until it untracks.
    return kind == "track" && !tracked ? LanMessage::allow : LanMessage::refuse;
  }
  return LanMessage::refuse;
}

RemoteGate::Peer::Peer()
    : joins(limits::kMaxLanJoinsPerMinute, std::chrono::minutes(1)),
      wrong_codes(limits::kMaxWrongCodes, limits::kWrongCodeWindow) {}

RemoteGate::Peer& RemoteGate::peer(const std::string& address) { return peers_[address]; }

bool RemoteGate::locked(Peer& peer, SteadyTime now) {
  // An expired lock is cleared here, so the peer reads as unlocked from then on.
  if (peer.locked_until && now >= *peer.locked_until) peer.locked_until.reset();
  return peer.locked_until.has_value();
}

bool RemoteGate::admit_socket(const std::string& address, SteadyTime now) {
  // Pruning runs only at the cap and may free nothing, in which case the address is added anyway.
  if (peers_.size() >= limits::kMaxLanAddressesRemembered) forget_idle(now);
  Peer& p = peer(address);
  if (locked(p, now) || p.sockets >= limits::kMaxLanSocketsPerAddress) return false;
  ++p.sockets;
  return true;
}

void RemoteGate::release_socket(const std::string& address) {
  if (const auto found = peers_.find(address); found != peers_.end() && found->second.sockets > 0) {
    --found->second.sockets;
  }
}

JoinVerdict RemoteGate::judge_join(const LanJoin& join, bool host_present, SteadyTime now) {
  Peer& p = peer(join.address);
  // The lock is checked before the join window, so attempts by a locked peer use no joins.
  if (locked(p, now)) return JoinVerdict::locked_out;
  if (!p.joins.take(now)) return JoinVerdict::too_many_joins;
  if (join.asks_changes || join.user_token || join.presence_key == "host") {
    return JoinVerdict::forbidden;
  }
  const bool served = is_remote_topic(join.topic) && served_topics_.contains(join.topic);
  if (served && p.kicked_topics.contains(join.topic)) return JoinVerdict::kicked;
  if (is_remote_topic(join.topic) && host_present) return JoinVerdict::allow;
  // Only unserved topics count as wrong codes, and reaching kMaxWrongCodes locks the address for
  // kWrongCodeLockout. A served topic without a host is refused as wrong_code but is not counted.
  if (!served && p.wrong_codes.record(now) >= limits::kMaxWrongCodes) {
    p.locked_until = now + limits::kWrongCodeLockout;
  }
  return JoinVerdict::wrong_code;
}

// Drops what an address no longer needs remembered: no socket, no lock, no kick, no recent try.
void RemoteGate::forget_idle(SteadyTime now) {
  for (auto it = peers_.begin(); it != peers_.end();) {
    Peer& p = it->second;
    const bool idle = p.sockets == 0 && !locked(p, now) && p.kicked_topics.empty() && p.joins.empty(now) &&
                      p.wrong_codes.empty(now);
    // erase returns the next iterator, so the walk neither skips an entry nor uses an invalid
    // iterator.
    it = idle ? peers_.erase(it) : std::next(it);
  }
}

}  // namespace hinova::server
