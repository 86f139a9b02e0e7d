#include "core/log.hpp"

#include <string>
#include <unistd.h>

namespace hinova::host {

void log_line(std::string_view message) {
  std::string line(message);
  line.push_back('\n');
  // One write() call: the kernel keeps a small write to a pipe or terminal in one piece.
  [[maybe_unused]] auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

void log_error(std::string_view context, std::string_view detail) {
  std::string line(context);
  line.push_back(' ');
  line.append(detail);
  log_line(line);
}

}  // namespace hinova::host
