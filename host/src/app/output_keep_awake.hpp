#pragma once
// While at least one output window ("projector_…") is open, the desktop's screen saver and
// display sleep stay away: a projector must not go dark during a service because nobody touched
// the control computer. (A page cannot do this itself: the web engine never holds off sleep for
// a muted, looping video.) UI thread only.

#include <set>
#include <string>

#include "shell/shell.hpp"

namespace hinova::host {

inline constexpr const char* kOutputWindowPrefix = "projector_";

class OutputKeepAwake {
 public:
  // Registers a window observer on `shell`, which must outlive this object.
  explicit OutputKeepAwake(shell::Shell& shell);

 private:
  void update();

  shell::Shell& shell_;
  std::set<std::string> open_outputs_;
  bool inhibited_ = false;
};

}  // namespace hinova::host
