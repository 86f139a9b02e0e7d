/*
 * Routes Phoenix channel messages from socket subscribers into per-topic lists of members, and
 * fans out broadcasts, presence diffs and stored-row changes to those members. All of this state
 * lives in topics_ and is guarded by mutex_. handle, disconnect, broadcast_from_server, publish
 * and the LAN-gate entry points take that lock; join and the helpers below run with it already
 * held. Each member holds a weak reference to its subscriber plus a raw identity pointer used for
 * matching, so a subscriber that has gone away is skipped rather than delivered to. Subscribers
 * with a LAN address are checked by gate_ when their socket is admitted, when they join, and for
 * every later message.
 */
#include "realtime/hub.hpp"

#include <algorithm>
#include <cctype>

#include "limits.hpp"
#include "realtime/change_filter.hpp"
#include "util/client_json.hpp"
#include "util/clock.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

constexpr std::string_view kTopicPrefix = "realtime:";

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A stable id for a binding, so a rejoin with the same parameters gets the same id.
std::int64_t binding_id(const nlohmann::json& entry) {
  // This is 32-bit FNV-1a over the entry's JSON text, masked to 31 bits so the id is never
  // negative. nlohmann objects dump their keys in sorted order, so the same parameters give the
  // same id whatever order the client sent them in.
  std::uint32_t hash = 2166136261u;
  for (const char c : entry.dump()) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int64_t>(hash & 0x7fffffffu);
}

// Builds an unsolicited server push with no ref, unlike make_reply, which answers a specific
// request.
PhoenixMessage push(const nlohmann::json& join_ref, const std::string& topic, std::string event,
                    nlohmann::json payload) {
  PhoenixMessage message;
  message.join_ref = join_ref;
  message.topic = topic;
  message.event = std::move(event);
  message.payload = std::move(payload);
  return message;
}

// Returns true only when the section is an object and the named field is a boolean true. A missing
// field, a wrong type or a string "true" all count as false.
bool flag(const nlohmann::json& object, const char* section, const char* name) {
  if (!object.contains(section) || !object[section].is_object()) return false;
  const auto& value = object[section];
  return value.contains(name) && value[name].is_boolean() && value[name].get<bool>();
}

nlohmann::json columns_of(const TableSpec& table) {
  nlohmann::json columns = nlohmann::json::array();
  for (const auto& column : table.columns) {
    columns.push_back({{"name", column.name}, {"type", postgres_type_name(column.type)}});
  }
  return columns;
}

}  // namespace

// The whole message is handled under mutex_, so members found here stay valid until it returns. A
// join is the only event accepted on a topic this subscriber is not yet a member of.
void RealtimeHub::handle(const std::shared_ptr<RealtimeSubscriber>& subscriber, const Claims& socket_claims,
                         const PhoenixMessage& message) {
  std::lock_guard guard(mutex_);
  // The reserved "phoenix" topic carries socket-level traffic. Only heartbeat is answered ok.
  if (message.topic == "phoenix") {
    subscriber->deliver(make_reply(message, message.event == "heartbeat" ? "ok" : "error", nlohmann::json::object()));
    return;
  }
  if (message.event == "phx_join") {
    join(subscriber, socket_claims, message);
    return;
  }
  // The returned pointer points into topics_ and is not used after remove_member erases the entry.
  Member* member = find_member(message.topic, subscriber.get());
  if (!member) {
    // A leave for a channel that never joined is harmless; anything else names a dead topic.
    if (message.event == "phx_leave") {
      subscriber->deliver(make_reply(message, "ok", nlohmann::json::object()));
    } else if (!message.ref.is_null()) {
      subscriber->deliver(make_reply(message, "error", {{"reason", "unmatched topic"}}));
    }
    return;
  }

  const auto& payload = message.payload;
  // For LAN members, the outer event, the inner payload event and whether the member is already
  // tracking presence decide if the message may proceed. A refused message with no ref gets no
  // reply at all.
  if (!member->lan_address.empty() &&
      judge_lan_message(message.event, string_at(payload, "event").value_or(""), member->presence_meta.has_value()) ==
          LanMessage::refuse) {
    if (!message.ref.is_null()) subscriber->deliver(make_reply(message, "error", {{"reason", "not allowed"}}));
    return;
  }
  if (message.event == "phx_leave") {
    subscriber->deliver(make_reply(message, "ok", nlohmann::json::object()));
    remove_member(message.topic, subscriber.get());
  } else if (message.event == "access_token") {
    // A refreshed token that fails verification ends the membership. The channel first gets a
    // system error naming the topic without its "realtime:" prefix, then a phx_close, and only
    // then is the member removed.
    auto claims = jwt_.verify(string_at(payload, "access_token").value_or(""), unix_seconds_now());
    if (!claims) {
      const std::string channel = message.topic.substr(std::min(message.topic.size(), kTopicPrefix.size()));
      subscriber->deliver(push(
          member->join_ref, message.topic, "system",
          {{"extension", "system"}, {"status", "error"}, {"message", claims.error().message}, {"channel", channel}}));
      subscriber->deliver(push(member->join_ref, message.topic, "phx_close", nlohmann::json::object()));
      remove_member(message.topic, subscriber.get());
      return;
    }
    // Replacing the claims changes which row changes publish lets through to this member from now
    // on.
    member->claims = std::move(claims.value());
  } else if (message.event == "broadcast") {
    if (!payload.contains("event") || !payload["event"].is_string()) {
      if (!message.ref.is_null()) subscriber->deliver(make_reply(message, "error", {{"reason", "invalid broadcast"}}));
      return;
    }
    const bool ack = member->broadcast_ack;
    // A missing inner payload is forwarded as an empty object. The sender's ref is not forwarded;
    // the message goes out as a push with a null join_ref.
    nlohmann::json forwarded = {{"type", "broadcast"},
                                {"event", payload["event"]},
                                {"payload", payload.value("payload", nlohmann::json::object())}};
    const bool from_lan = !member->lan_address.empty();
    const PhoenixMessage out = push(nullptr, message.topic, "broadcast", std::move(forwarded));
    // The sender is skipped unless it joined with broadcast.self. A broadcast from a LAN member
    // sets loopback_only, so it reaches only non-LAN members and never other phones.
    push_to_topic(message.topic, out, member->broadcast_self ? nullptr : subscriber.get(), from_lan);
    // An ack is sent only if the member joined with broadcast.ack and the request carried a ref.
    if (ack && !message.ref.is_null()) subscriber->deliver(make_reply(message, "ok", nlohmann::json::object()));
    // This runs after the broadcast has been queued to every member, LAN ones included. A kick or
    // ended event therefore reaches the phones before they are asked to close.
    if (!from_lan && is_remote_topic(message.topic)) close_lan_members(message.topic, out.payload);
  } else if (message.event == "presence") {
    const std::string kind = string_at(payload, "event").value_or("");
    if (kind == "track") {
      nlohmann::json meta = payload.value("payload", nlohmann::json::object());
      if (!meta.is_object()) meta = nlohmann::json::object();
      // A fresh phx_ref is issued on every track. A retrack also records phx_ref_prev and reports
      // the old meta as a leave in the same diff, so watchers replace the entry rather than
      // duplicate it.
      meta["phx_ref"] = next_presence_ref();
      nlohmann::json leaves = nlohmann::json::object();
      if (member->presence_meta) {
        meta["phx_ref_prev"] = (*member->presence_meta)["phx_ref"];
        leaves[member->presence_key] = {{"metas", nlohmann::json::array({*member->presence_meta})}};
      }
      member->presence_meta = meta;
      const std::string key = member->presence_key;
      // Only a non-LAN user tracking under the key "host" marks the topic as served in the gate;
      // host_serves below applies the same test when phones join.
      if (key == "host" && member->lan_address.empty() && member->claims.is_user()) gate_.note_served(message.topic);
      // Tracking is accepted even when the member did not enable presence; that setting only
      // controls whether it receives diffs.
      subscriber->deliver(make_reply(message, "ok", nlohmann::json::object()));
      push_presence_diff(message.topic, {{key, {{"metas", nlohmann::json::array({meta})}}}}, leaves);
    } else if (kind == "untrack") {
      // Untrack is acknowledged even when nothing was tracked, and in that case no diff is sent.
      subscriber->deliver(make_reply(message, "ok", nlohmann::json::object()));
      if (member->presence_meta) {
        nlohmann::json leaves = {{member->presence_key, {{"metas", nlohmann::json::array({*member->presence_meta})}}}};
        member->presence_meta.reset();
        push_presence_diff(message.topic, nlohmann::json::object(), leaves);
      }
    } else {
      subscriber->deliver(make_reply(message, "error", {{"reason", "unknown presence event"}}));
    }
  } else if (!message.ref.is_null()) {
    subscriber->deliver(make_reply(message, "error", {{"reason", "unknown event"}}));
  }
}

// Every check runs before the membership changes, so a refused join leaves the socket's
// memberships untouched up to the channel-limit check.
void RealtimeHub::join(const std::shared_ptr<RealtimeSubscriber>& subscriber, const Claims& socket_claims,
                       const PhoenixMessage& message) {
  const auto refuse = [&](std::string reason) {
    subscriber->deliver(make_reply(message, "error", {{"reason", std::move(reason)}}));
  };
  if (message.topic.rfind(kTopicPrefix, 0) != 0 || message.topic.size() == kTopicPrefix.size()) {
    return refuse("UnknownTopic: topics must start with realtime:");
  }
  const auto& payload = message.payload;
  // A token in the join payload overrides the socket's claims for this channel only. An explicit
  // null falls back to the socket's claims.
  Claims claims = socket_claims;
  if (payload.contains("access_token") && !payload["access_token"].is_null()) {
    if (!payload["access_token"].is_string()) return refuse("MalformedJWT: The token provided is not a valid JWT");
    auto verified = jwt_.verify(payload["access_token"].get<std::string>(), unix_seconds_now());
    if (!verified) return refuse(verified.error().message);
    claims = std::move(verified.value());
  }
  const nlohmann::json config =
      payload.contains("config") && payload["config"].is_object() ? payload["config"] : nlohmann::json::object();
  if (config.contains("private") && config["private"].is_boolean() && config["private"].get<bool>()) {
    return refuse("PrivateChannelUnsupported: this server serves public channels only");
  }

  Member member;
  member.subscriber = subscriber;
  member.identity = subscriber.get();
  member.join_ref = message.join_ref;
  member.claims = std::move(claims);
  member.broadcast_self = flag(config, "broadcast", "self");
  member.broadcast_ack = flag(config, "broadcast", "ack");
  member.presence_enabled = flag(config, "presence", "enabled");
  if (config.contains("presence") && config["presence"].is_object() && config["presence"].contains("key") &&
      config["presence"]["key"].is_string()) {
    member.presence_key = config["presence"]["key"].get<std::string>();
  }
  // A member with no key gets a random uuid, so every presence entry has a key.
  if (member.presence_key.empty()) member.presence_key = uuid_v4();
  member.lan_address = subscriber->lan_address();
  // The LAN gate is consulted before the postgres_changes bindings are validated, using the raw
  // config from the payload.
  if (!member.lan_address.empty()) {
    if (auto refusal = lan_join_refusal(member, message)) return refuse(std::move(*refusal));
  }

  nlohmann::json echoed = nlohmann::json::array();
  const nlohmann::json requested = config.value("postgres_changes", nlohmann::json::array());
  if (!requested.is_array() || requested.size() > limits::kMaxBindingsPerChannel) {
    return refuse("Unable to subscribe to changes with given parameters");
  }
  for (const auto& entry : requested) {
    if (!entry.is_object() || !entry.contains("event") || !entry["event"].is_string()) {
      return refuse("Unable to subscribe to changes with given parameters");
    }
    Binding binding;
    binding.event = upper(entry["event"].get<std::string>());
    // A missing schema defaults to "public". A present but non-string schema becomes "", which the
    // check below refuses.
    binding.schema = entry.contains("schema") ? string_at(entry, "schema").value_or("") : "public";
    const std::string table =
        entry.contains("table") && entry["table"].is_string() ? entry["table"].get<std::string>() : std::string("*");
    if (table != "*") binding.table = find_table(table);
    const bool known_event =
        binding.event == "*" || binding.event == "INSERT" || binding.event == "UPDATE" || binding.event == "DELETE";
    // Events are upper-cased first, so "insert" is accepted. A named table must exist; find_table
    // returning null refuses the join.
    if (!known_event || binding.schema != "public" || (table != "*" && !binding.table)) {
      return refuse("Unable to subscribe to changes with given parameters");
    }
    // A filter needs a concrete table because its column is checked against that table's spec.
    if (entry.contains("filter") && !entry["filter"].is_null()) {
      if (!binding.table || !entry["filter"].is_string()) {
        return refuse("Unable to subscribe to changes with given parameters");
      }
      binding.filter = parse_change_filter(entry["filter"].get<std::string>(), *binding.table);
      if (!binding.filter) return refuse("Unable to subscribe to changes with given parameters: invalid filter");
    }
    // The id is hashed from the entry exactly as the client sent it, before "id" is added. The
    // echo returns it so the client can match later postgres_changes ids to its bindings.
    binding.id = binding_id(entry);
    binding.echo = entry;
    binding.echo["id"] = binding.id;
    echoed.push_back(binding.echo);
    member.bindings.push_back(std::move(binding));
  }

  // A second join of the same topic on one socket replaces the first.
  remove_member(message.topic, subscriber.get());
  // The count is taken after the earlier membership on this topic has been removed, so a rejoin
  // does not count itself. With one channel per socket allowed and the socket already on a
  // different topic, joined is 1 and the join is refused.
  std::size_t joined = 0;
  for (const auto& [topic, members] : topics_) {
    joined +=
        std::count_if(members.begin(), members.end(), [&](const Member& m) { return m.identity == subscriber.get(); });
  }
  if (joined >= limits::kMaxChannelsPerSocket) return refuse("TooManyChannels: too many channels on one socket");

  const bool presence = member.presence_enabled;
  const bool has_bindings = !member.bindings.empty();
  auto& members = topics_[message.topic];
  members.push_back(std::move(member));
  // The ok reply comes first, then the postgres_changes system message, then the presence
  // snapshot. The joiner has no meta yet, so it is absent from its own snapshot.
  subscriber->deliver(make_reply(message, "ok", {{"postgres_changes", echoed}}));
  if (has_bindings) {
    subscriber->deliver(push(message.join_ref, message.topic, "system",
                             {{"extension", "postgres_changes"},
                              {"status", "ok"},
                              {"message", "Subscribed to PostgreSQL"},
                              {"channel", message.topic.substr(kTopicPrefix.size())}}));
  }
  if (presence) {
    subscriber->deliver(push(message.join_ref, message.topic, "presence_state", presence_state(members)));
  }
}

// Topics are collected before any removal, because remove_member can erase a topic from topics_
// while it is being iterated.
void RealtimeHub::disconnect(const RealtimeSubscriber* subscriber) {
  std::lock_guard guard(mutex_);
  std::vector<std::string> topics;
  for (const auto& [topic, members] : topics_) {
    for (const auto& member : members) {
      if (member.identity == subscriber) topics.push_back(topic);
    }
  }
  for (const auto& topic : topics) remove_member(topic, subscriber);
}

// A server broadcast skips no member.
void RealtimeHub::broadcast_from_server(const std::string& topic, const nlohmann::json& payload) {
  std::lock_guard guard(mutex_);
  push_to_topic(topic, push(nullptr, topic, "broadcast", payload), nullptr);
}

void RealtimeHub::publish(const std::vector<RowChange>& changes) {
  if (changes.empty()) return;
  std::lock_guard guard(mutex_);
  const std::int64_t now = unix_seconds_now();
  for (const auto& change : changes) {
    const std::string owner = lower(change.owner());
    const bool is_delete = change.type == "DELETE";
    // Filters test the old row for deletes and the new row otherwise. The data carries record
    // unless the change is a delete, and old_record unless it is an insert.
    const nlohmann::json& row = is_delete ? change.old_record : change.record;
    nlohmann::json data = {
        {"schema", "public"},  {"table", change.table->name}, {"commit_timestamp", change.commit_timestamp},
        {"type", change.type}, {"errors", nullptr},           {"columns", columns_of(*change.table)}};
    if (!is_delete) data["record"] = change.record;
    if (change.type != "INSERT") data["old_record"] = change.old_record;

    for (auto& [topic, members] : topics_) {
      for (auto& member : members) {
        const Claims& claims = member.claims;
        // A service role sees every change; a user sees only rows whose owner equals its sub,
        // compared ignoring case. Expired claims receive nothing but stay members until they leave
        // or refresh.
        const bool entitled = claims.is_service() || (claims.is_user() && lower(claims.sub) == owner);
        if (!entitled || claims.exp <= now) continue;
        nlohmann::json ids = nlohmann::json::array();
        for (const auto& binding : member.bindings) {
          if (binding.table && binding.table != change.table) continue;
          if (binding.event != "*" && binding.event != change.type) continue;
          if (binding.filter && !row_matches(*binding.filter, *change.table, row)) continue;
          // Identical binding entries hash to the same id, so the id is listed once.
          if (std::find(ids.begin(), ids.end(), binding.id) == ids.end()) ids.push_back(binding.id);
        }
        if (ids.empty()) continue;
        if (auto subscriber = member.subscriber.lock()) {
          subscriber->deliver(push(nullptr, topic, "postgres_changes", {{"ids", std::move(ids)}, {"data", data}}));
        }
      }
    }
  }
}

// Counts memberships, so one socket on three topics adds three.
std::size_t RealtimeHub::channel_count() const {
  std::lock_guard guard(mutex_);
  std::size_t count = 0;
  for (const auto& [topic, members] : topics_) count += members.size();
  return count;
}

bool RealtimeHub::admit_lan_socket(const std::string& address) {
  std::lock_guard guard(mutex_);
  return gate_.admit_socket(address, clock_());
}

void RealtimeHub::release_lan_socket(const std::string& address) {
  std::lock_guard guard(mutex_);
  gate_.release_socket(address);
}

// Asks every LAN member's subscriber to close once its pending messages are sent. The memberships
// themselves are not removed here.
void RealtimeHub::close_lan_channels() {
  std::lock_guard guard(mutex_);
  for (const auto& [topic, members] : topics_) {
    for (const auto& member : members) {
      if (member.lan_address.empty()) continue;
      if (auto subscriber = member.subscriber.lock()) subscriber->close_after_delivery();
    }
  }
}

// Reduces the join to facts for gate_. A kick and a wrong code get the same UnknownCode reply, so
// the phone cannot tell them apart.
std::optional<std::string> RealtimeHub::lan_join_refusal(const Member& member, const PhoenixMessage& message) {
  const auto& config = message.payload.contains("config") ? message.payload["config"] : nlohmann::json::object();
  LanJoin facts;
  facts.address = member.lan_address;
  facts.topic = message.topic;
  // Only an absent key or an empty array counts as not asking for changes; any other value, null
  // included, counts as asking.
  facts.asks_changes = config.is_object() && config.contains("postgres_changes") &&
                       !(config["postgres_changes"].is_array() && config["postgres_changes"].empty());
  facts.user_token = member.claims.role != "anon";
  facts.presence_key = member.presence_key;
  switch (gate_.judge_join(facts, host_serves(message.topic), clock_())) {
    case JoinVerdict::allow:
      return std::nullopt;
    case JoinVerdict::locked_out:
      return "TooManyAttempts: this address is refused for a while";
    case JoinVerdict::too_many_joins:
      return "TooManyJoins: too many joins from this address";
    case JoinVerdict::forbidden:
      return "Forbidden: a remote phone joins with broadcast and presence only";
    case JoinVerdict::kicked:
    case JoinVerdict::wrong_code:
      break;
  }
  return "UnknownCode: no program serves this code";
}

// A topic is served when a non-LAN user member currently tracks presence under the key "host". An
// untracked host does not count.
bool RealtimeHub::host_serves(const std::string& topic) const {
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return false;
  return std::ranges::any_of(it->second, [](const Member& m) {
    return m.lan_address.empty() && m.claims.is_user() && m.presence_key == "host" && m.presence_meta;
  });
}

// Only "kick" and "ended" close phones. A kick needs a non-empty payload key, closes only LAN
// members tracking under that key and records the kick in the gate. An ended event closes every
// LAN member of the topic.
void RealtimeHub::close_lan_members(const std::string& topic, const nlohmann::json& broadcast) {
  const std::string event = string_at(broadcast, "event").value_or("");
  if (event != "kick" && event != "ended") return;
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return;
  const nlohmann::json& body = broadcast.contains("payload") ? broadcast["payload"] : nlohmann::json::object();
  const std::string key = event == "kick" ? string_at(body, "key").value_or("") : "";
  if (event == "kick" && key.empty()) return;
  for (const auto& member : it->second) {
    if (member.lan_address.empty() || (event == "kick" && member.presence_key != key)) continue;
    if (event == "kick") gate_.kick(member.lan_address, topic);
    if (auto subscriber = member.subscriber.lock()) subscriber->close_after_delivery();
  }
}

// A skip of null skips nobody. loopback_only leaves out every member that has a LAN address.
void RealtimeHub::push_to_topic(const std::string& topic, const PhoenixMessage& message,
                                const RealtimeSubscriber* skip, bool loopback_only) {
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return;
  for (const auto& member : it->second) {
    if (member.identity == skip || (loopback_only && !member.lan_address.empty())) continue;
    if (auto subscriber = member.subscriber.lock()) subscriber->deliver(message);
  }
}

// The diff goes to every member with presence enabled, the one whose change caused it included.
void RealtimeHub::push_presence_diff(const std::string& topic, const nlohmann::json& joins,
                                     const nlohmann::json& leaves) {
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return;
  const PhoenixMessage diff = push(nullptr, topic, "presence_diff", {{"joins", joins}, {"leaves", leaves}});
  for (const auto& member : it->second) {
    if (!member.presence_enabled) continue;
    if (auto subscriber = member.subscriber.lock()) subscriber->deliver(diff);
  }
}

// Members sharing a presence key are grouped under it, so two tabs tracking "host" give one entry
// with two metas.
nlohmann::json RealtimeHub::presence_state(const Topic& members) const {
  nlohmann::json state = nlohmann::json::object();
  for (const auto& member : members) {
    if (!member.presence_meta) continue;
    auto& entry = state[member.presence_key];
    if (!entry.contains("metas")) entry["metas"] = nlohmann::json::array();
    entry["metas"].push_back(*member.presence_meta);
  }
  return state;
}

// The meta is moved out and the member erased before the leave diff is sent, so the diff reaches
// only the remaining members. An emptied topic is erased, so lookups and host_serves see it as
// gone.
bool RealtimeHub::remove_member(const std::string& topic, const RealtimeSubscriber* subscriber) {
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return false;
  auto& members = it->second;
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const Member& member) { return member.identity == subscriber; });
  if (found == members.end()) return false;
  std::optional<nlohmann::json> meta = std::move(found->presence_meta);
  const std::string key = found->presence_key;
  members.erase(found);
  if (meta) push_presence_diff(topic, nlohmann::json::object(), {{key, {{"metas", nlohmann::json::array({*meta})}}}});
  if (members.empty()) topics_.erase(it);
  return true;
}

// Matches on the identity pointer only, so it also finds a member whose subscriber has already
// expired.
RealtimeHub::Member* RealtimeHub::find_member(const std::string& topic, const RealtimeSubscriber* subscriber) {
  const auto it = topics_.find(topic);
  if (it == topics_.end()) return nullptr;
  for (auto& member : it->second) {
    if (member.identity == subscriber) return &member;
  }
  return nullptr;
}

// The counter makes each ref distinct for this hub's lifetime, and random_hex adds a random suffix
// after it.
std::string RealtimeHub::next_presence_ref() { return "F" + std::to_string(++presence_counter_) + random_hex(4); }

}  // namespace hinova::server
