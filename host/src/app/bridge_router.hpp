#pragma once
// Routes the messages that pages send through the shell bridge.
//
//   {"kind":"invoke","command":"open_url","args":{"url":"https://..."}}
//   {"kind":"call","service":"window","operation":"show","params":{}}
//
// Only what was registered is reachable: an unknown command, or an operation that is not on a
// service's list, is refused with an error and nothing runs. Registration happens before the
// first window exists; handle() is then called on the UI thread. A handler answers through its
// Reply exactly once, from any thread; exceptions thrown by a handler become an error reply.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "hinova/result.hpp"
#include "shell/shell.hpp"

namespace hinova::host {

using Json = nlohmann::json;
using Reply = std::function<void(Result<Json>)>;

struct Caller {
  std::string window_label;  // the window whose page sent the message
};

using Handler = std::function<void(const Caller& caller, const Json& args, Reply reply)>;

class BridgeRouter {
 public:
  void add_command(const std::string& name, Handler handler);
  void add_operation(const std::string& service, const std::string& operation, Handler handler);

  void handle(const std::string& window_label, const std::string& message, const shell::BridgeReply& reply) const;

 private:
  std::map<std::string, Handler, std::less<>> commands_;
  std::map<std::string, Handler, std::less<>> operations_;  // "service.operation"
};

}  // namespace hinova::host
