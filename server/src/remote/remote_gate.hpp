#pragma once
// What a phone on the LAN listener may do, as a table of decisions over plain facts. The program
// itself talks to the hub over loopback with every right; a LAN peer may only
//   - connect from a private address, with at most kMaxLanSocketsPerAddress sockets;
//   - join "realtime:hinova-remote-<code>" while a loopback user tracks "host" there, with no
//     postgres_changes, no private channel, no user token and a presence key other than "host",
//     at most kMaxLanJoinsPerMinute times a minute;
//   - send "hello" and "cmd" broadcasts, track one presence, leave and beat its heart.
// Joins to a code nobody serves count as guesses: kMaxWrongCodes of them within
// kWrongCodeWindow lock the address out of the listener for kWrongCodeLockout. A code that was
// served earlier in this run is no guess (a phone still holding the code replaced by "Novo
// código" must not lock itself out). A phone the operator disconnected ("kick") is refused on
// that code from then on.
//
// Pure and single-threaded: the caller passes the time and holds a lock around every call.

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "remote/sliding_window.hpp"

namespace hinova::server {

// Private IPv4 ranges, link-local and loopback (and their IPv6 forms): the addresses a phone on
// the same network can have. Anything else is refused before a byte is read.
bool is_private_peer(const boost::asio::ip::address& address);

// "realtime:hinova-remote-" followed by a pairing code: 12 characters of the code alphabet.
bool is_remote_topic(std::string_view topic);

struct LanJoin {
  std::string address;  // the peer's IP, as text
  std::string topic;
  bool asks_changes = false;  // any postgres_changes binding
  bool user_token = false;    // a token whose role is not anon
  std::string presence_key;
};

enum class JoinVerdict {
  allow,
  locked_out,      // too many wrong codes lately
  too_many_joins,  // over kMaxLanJoinsPerMinute
  forbidden,       // changes, a user token or the "host" presence key (private channels are
                   // refused to every peer before this)
  kicked,          // the operator disconnected this address from this code
  wrong_code,      // no program serves this topic (or it is no remote topic at all)
};

// What a LAN peer may send on a channel it joined. `kind` is the payload's "event": the user
// event of a broadcast, "track" or "untrack" of a presence; `tracked` whether the channel
// tracks already.
enum class LanMessage { allow, refuse };
LanMessage judge_lan_message(std::string_view event, std::string_view kind, bool tracked);

class RemoteGate {
 public:
  // A new socket from `address`: false when the address is locked out or holds its share.
  bool admit_socket(const std::string& address, SteadyTime now);
  void release_socket(const std::string& address);

  // `host_present`: a loopback user tracks "host" on the topic right now.
  JoinVerdict judge_join(const LanJoin& join, bool host_present, SteadyTime now);
  // A program started serving this topic: joins to it are never guesses again this run.
  void note_served(const std::string& topic) { served_topics_.insert(topic); }
  void kick(const std::string& address, const std::string& topic) { peer(address).kicked_topics.insert(topic); }

 private:
  struct Peer {
    std::size_t sockets = 0;
    SlidingWindow joins;
    SlidingWindow wrong_codes;
    std::optional<SteadyTime> locked_until;
    std::set<std::string> kicked_topics;
    Peer();
  };
  Peer& peer(const std::string& address);
  bool locked(Peer& peer, SteadyTime now);
  void forget_idle(SteadyTime now);

  std::map<std::string, Peer> peers_;
  std::set<std::string> served_topics_;
};

}  // namespace hinova::server
