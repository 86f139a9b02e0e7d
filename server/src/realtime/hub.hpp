#pragma once
// The realtime channel server: every joined channel of every socket, presence per topic, and
// the fan-out of broadcasts and database changes.
//
// A socket hands each decoded frame to handle(); the hub answers and pushes through the
// subscriber's deliver(), always while holding its own lock, so each socket sees replies,
// presence and broadcasts in the order the hub decided them. deliver() must therefore only
// queue the message (never block, never call back into the hub).
//
// Delivery rules: postgres_changes reach a channel only when one of its bindings matches and
// the channel's current token belongs to the row's owner (or the service role) and has not
// expired; broadcasts reach every channel on the topic except the sender's own unless it asked
// for `self`; presence diffs reach every presence-enabled channel on the topic.
//
// Phones on the LAN listener are subscribers with a lan_address(); the RemoteGate decides what
// they may do (see remote/remote_gate.hpp), and their broadcasts reach only loopback channels,
// so one phone never hears another. On a remote topic a loopback broadcast "kick" {key} closes
// the LAN sockets of that presence key and refuses their address for the code; "ended" closes
// every LAN socket of the topic. Both are delivered before the sockets close.
//
// Thread-safety: every public member may be called from any thread.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "auth/jwt.hpp"
#include "realtime/phoenix_message.hpp"
#include "realtime/row_change.hpp"
#include "remote/remote_gate.hpp"
#include "rest/filter.hpp"

namespace hinova::server {

class RealtimeSubscriber {
 public:
  virtual ~RealtimeSubscriber() = default;
  // Queues one message for the socket. Called with the hub's lock held.
  virtual void deliver(const PhoenixMessage& message) = 0;
  // The peer's address when it came through the LAN listener; empty for loopback peers.
  virtual std::string lan_address() const { return {}; }
  // Closes the socket once what was delivered so far is written. Called with the hub's lock held.
  virtual void close_after_delivery() {}
};

class RealtimeHub {
 public:
  using Clock = std::function<SteadyTime()>;
  explicit RealtimeHub(const JwtCodec& jwt, Clock clock = std::chrono::steady_clock::now)
      : jwt_(jwt), clock_(std::move(clock)) {}

  // One frame from `subscriber`, whose apikey carried `socket_claims` (the fallback when a join
  // sends no access_token).
  void handle(const std::shared_ptr<RealtimeSubscriber>& subscriber, const Claims& socket_claims,
              const PhoenixMessage& message);
  // Drops every channel of a socket that closed, with presence leave diffs.
  void disconnect(const RealtimeSubscriber* subscriber);
  // The HTTP broadcast fallback: `payload` is {"type":"broadcast","event":…,"payload":…}.
  void broadcast_from_server(const std::string& topic, const nlohmann::json& payload);
  // Committed row changes, in commit order.
  void publish(const std::vector<RowChange>& changes);

  std::size_t channel_count() const;

  // A LAN socket opening (false: refuse it) and closing; each admitted socket is released once.
  bool admit_lan_socket(const std::string& address);
  void release_lan_socket(const std::string& address);
  // The LAN listener closed: every LAN socket that joined a channel is closed.
  void close_lan_channels();

 private:
  struct Binding {
    nlohmann::json echo;  // the requested entry as sent, plus its id
    std::int64_t id = 0;
    std::string event;  // "*", "INSERT", "UPDATE" or "DELETE"
    std::string schema;
    const TableSpec* table = nullptr;  // nullptr for every table
    std::optional<Filter> filter;
  };
  struct Member {
    std::weak_ptr<RealtimeSubscriber> subscriber;
    const RealtimeSubscriber* identity = nullptr;
    nlohmann::json join_ref;
    Claims claims;
    bool broadcast_self = false;
    bool broadcast_ack = false;
    bool presence_enabled = false;
    std::string presence_key;
    std::string lan_address;  // empty for loopback peers
    std::optional<nlohmann::json> presence_meta;  // with phx_ref
    std::vector<Binding> bindings;
  };
  using Topic = std::vector<Member>;

  void join(const std::shared_ptr<RealtimeSubscriber>& subscriber, const Claims& socket_claims,
            const PhoenixMessage& message);
  // Why a LAN peer may not join with these facts, or nothing when it may.
  std::optional<std::string> lan_join_refusal(const Member& member, const PhoenixMessage& message);
  bool host_serves(const std::string& topic) const;
  // A loopback "kick" or "ended" on a remote topic: closes the LAN sockets it names.
  void close_lan_members(const std::string& topic, const nlohmann::json& broadcast);
  void push_to_topic(const std::string& topic, const PhoenixMessage& message, const RealtimeSubscriber* skip,
                     bool loopback_only = false);
  void push_presence_diff(const std::string& topic, const nlohmann::json& joins, const nlohmann::json& leaves);
  nlohmann::json presence_state(const Topic& members) const;
  // Removes the member, sending its presence leave; returns false when it was not joined.
  bool remove_member(const std::string& topic, const RealtimeSubscriber* subscriber);
  Member* find_member(const std::string& topic, const RealtimeSubscriber* subscriber);
  std::string next_presence_ref();

  const JwtCodec& jwt_;
  const Clock clock_;
  mutable std::mutex mutex_;
  RemoteGate gate_;  // guarded by mutex_
  std::map<std::string, Topic> topics_;  // guarded by mutex_
  std::uint64_t presence_counter_ = 0;   // guarded by mutex_
};

}  // namespace hinova::server
